#!/usr/bin/env python3
"""The floor tables of engine/README.md against the measurement, on a small
engine tree built in a temporary folder.

    python3 tests/layers/include_floors_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'include_floors.py')

# run/ includes model/ and base/, model/ includes base/.
SOURCES = {
    'base/a.h': '#pragma once\n',
    'model/b.h': '#pragma once\n#include "base/a.h"\n',
    'run/c.cpp': '#include <vector>\n  #  include <model/b.h>\n#include "base/a.h"\n',
}

README = '''# Layers

```
floor  folder         what it holds
%s
       zorva.h        the public entry (every layer may
                      include it)
```

The folders each one includes, as the script measures them:

```
%s
```

The end.
'''

RIGHT_ROWS = (' 2     run/           the entry\n'
              '                      and the driver\n'
              ' 1     model/         the storage\n'
              ' 0     base/          the types')
RIGHT_INCLUDES = ' 2 run           model base\n 1 model         base\n 0 base'


class FloorTables(unittest.TestCase):

    def tree(self, rows, includes):
        d = tempfile.TemporaryDirectory(prefix='zorva_floors_')
        self.addCleanup(d.cleanup)
        for rel, text in SOURCES.items():
            os.makedirs(os.path.join(d.name, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(d.name, rel), 'w') as f:
                f.write(text)
        with open(os.path.join(d.name, 'README.md'), 'w') as f:
            f.write(README % (rows, includes))
        return d.name

    def run_script(self, root, flag):
        p = subprocess.run([sys.executable, SCRIPT, flag, root], capture_output=True, text=True)
        return p.returncode, p.stdout

    def readme(self, root):
        with open(os.path.join(root, 'README.md')) as f:
            return f.read()

    def test_tables_that_match_pass(self):
        root = self.tree(RIGHT_ROWS, RIGHT_INCLUDES)
        self.assertEqual(self.run_script(root, '--check-readme'), (0, ''))
        self.assertEqual(self.run_script(root, '--write-readme'), (0, ''))
        self.assertEqual(self.readme(root), README % (RIGHT_ROWS, RIGHT_INCLUDES))

    def test_wrong_floor_order_and_includes_fail_and_are_rewritten(self):
        rows = (' 1     model/         the storage\n'
                ' 1     run/           the entry\n'
                '                      and the driver\n'
                ' 0     base/          the types')
        includes = ' 2 run           base\n 1 model         base\n 0 base          '
        root = self.tree(rows, includes)
        rc, out = self.run_script(root, '--check-readme')
        self.assertEqual(rc, 1)
        self.assertIn('the floor table puts run/ on floor 1; measured 2', out)
        self.assertIn("the floor table's rows are not in the order of their floors", out)
        self.assertIn('the includes of run/ read " 2 run           base"; measured " 2 run           model base"', out)
        self.assertEqual(self.run_script(root, '--write-readme'), (0, ''))
        self.assertEqual(self.readme(root), README % (RIGHT_ROWS, RIGHT_INCLUDES))

    def test_a_folder_without_a_row_is_left_to_a_person(self):
        rows = ' 2     run/           the entry\n                      and the driver\n 0     base/          the types'
        root = self.tree(rows, RIGHT_INCLUDES)
        for flag in ('--check-readme', '--write-readme'):
            rc, out = self.run_script(root, flag)
            self.assertEqual(rc, 1)
            self.assertIn('the floor table has no row for model/ (floor 1); add one by hand', out)


if __name__ == '__main__':
    unittest.main()
