#!/usr/bin/env python3
"""The check of the headers' "Reads: ...; writes: ..." lines on small engine
trees built in a temporary folder: where a routine's blocks come from, how a
use is read or written, and the faults the check names.

    python3 tests/layers/header_blocks_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'header_blocks.py')

# The storage of every tree: three blocks, one header each.
MODEL = {
    'model/run_words.h': '// Reads: none; writes: none. Holds: RUN_WORDS.\n#pragma once\n'
                         'struct RunWords { int CODE = 0; double LIMIT = 0.0; };\nextern RunWords RUN_WORDS;\n',
    'model/run_words.cpp': '#include "model/run_words.h"\nRunWords RUN_WORDS;\n',
    'model/pile_table.h': '// Reads: none; writes: none. Holds: PILE_TABLE.\n#pragma once\n'
                          'struct PileTable { int N = 0; double X[10]; };\nextern PileTable PILE_TABLE;\n',
    'model/pile_table.cpp': '#include "model/pile_table.h"\nPileTable PILE_TABLE;\n',
    'model/load_count.h': '// Reads: none; writes: none. Holds: LOAD_COUNT.\n#pragma once\nextern int LOAD_COUNT;\n',
    'model/load_count.cpp': '#include "model/load_count.h"\nint LOAD_COUNT = 0;\n',
}


class Tree:
    """An engine tree on disk, the storage above and FILES."""

    def __init__(self, files):
        self.dir = tempfile.TemporaryDirectory(prefix='zorva_header_blocks_')
        self.root = self.dir.name
        for rel, text in dict(MODEL, **files).items():
            path = os.path.join(self.root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)

    def run(self, *flags):
        p = subprocess.run([sys.executable, SCRIPT] + list(flags) + [self.root], capture_output=True, text=True)
        return p.returncode, p.stdout

    def line(self, rel):
        with open(os.path.join(self.root, rel), encoding='utf-8') as f:
            return next(l for l in f.read().split('\n') if l.startswith('// Reads: '))


def header(decls, line='// Reads: none; writes: none.'):
    return '// Steps.\n' + line + '\n#pragma once\n\n' + decls + '\n'


class HeaderBlocks(unittest.TestCase):

    def tree(self, files):
        tree = Tree(files)
        self.addCleanup(tree.dir.cleanup)
        return tree

    def test_routine_defined_in_a_file_that_starts_with_a_system_include(self):
        # The definition's file names the header only after <cmath>, and
        # under another name: the routine still brings its blocks.
        tree = self.tree({
            'run/run_steps.h': header('void RUN_STEP(int& STATUS);\nvoid OTHER_STEP();'),
            'run/run_step.cpp': '#include <cmath>\n\n#include "model/run_words.h"\n#include "run/run_steps.h"\n\n'
                                'void RUN_STEP(int& STATUS) {\n    RUN_WORDS.CODE = 3;\n'
                                '    STATUS = int(std::sqrt(PILE_TABLE.X[1]));\n}\n',
            'run/other.cpp': '#include <vector>\n#include "run/run_steps.h"\nvoid OTHER_STEP() {}\n',
        })
        rc, out = tree.run()
        self.assertEqual(rc, 1)
        self.assertIn('run/run_steps.h: RUN_STEP (run/run_step.cpp) writes RUN_WORDS, not in the line', out)
        self.assertIn('run/run_steps.h: RUN_STEP (run/run_step.cpp) reads PILE_TABLE, not in the line', out)
        self.assertNotIn('OTHER_STEP', out)
        rc, _ = tree.run('--write')
        self.assertEqual(rc, 0)
        self.assertEqual(tree.line('run/run_steps.h'), '// Reads: PILE_TABLE; writes: RUN_WORDS.')
        self.assertEqual(tree.run(), (0, ''))

    def test_reads_and_writes(self):
        # One routine per way of touching a block; the line each header gets.
        cases = [
            # (body, reads, writes)
            ('return PILE_TABLE.N;', 'PILE_TABLE', 'none'),
            ('PILE_TABLE.X[2] = 1.0; return 0;', 'none', 'PILE_TABLE'),
            ('PILE_TABLE.N += 1; return 0;', 'PILE_TABLE', 'PILE_TABLE'),
            ('++LOAD_COUNT; return 0;', 'LOAD_COUNT', 'LOAD_COUNT'),
            ('const PileTable& t = PILE_TABLE; return t.N;', 'PILE_TABLE', 'none'),
            ('PileTable& t = PILE_TABLE; t.N = 2; return 0;', 'none', 'PILE_TABLE'),
            ('auto& w = RUN_WORDS; w.CODE = 1; return w.CODE;', 'RUN_WORDS', 'RUN_WORDS'),
            ('STORE_SHARED_IF_CHANGED(RUN_WORDS.CODE, 4); return 0;', 'RUN_WORDS', 'RUN_WORDS'),
            ('std::atomic_ref<int>(LOAD_COUNT).store(1); return 0;', 'LOAD_COUNT', 'LOAD_COUNT'),
            # the argument of a parameter that the callee writes through
            ('fill_count(LOAD_COUNT); return 0;', 'LOAD_COUNT', 'LOAD_COUNT'),
            ('fill_count(PILE_TABLE.N); return 0;', 'PILE_TABLE', 'PILE_TABLE'),
            # a non-const reference the callee only loads from, a const one
            ('return load_word(RUN_WORDS.CODE);', 'RUN_WORDS', 'none'),
            ('return look(PILE_TABLE.N);', 'PILE_TABLE', 'none'),
            # a routine another header declares: its blocks are its own line's
            ('return OTHER_ROUTINE();', 'none', 'none'),
        ]
        files = {
            'base/shared.h': '// Reads: none; writes: none.\n#pragma once\n#include <atomic>\n'
                             'template <class T> void STORE_SHARED_IF_CHANGED(T& w, T v) {\n'
                             '    if (w != v) std::atomic_ref<T>(w).store(v);\n}\n',
            'other/other.h': header('int OTHER_ROUTINE();', '// Reads: none; writes: LOAD_COUNT.'),
            'other/other.cpp': '#include "other/other.h"\n#include "model/load_count.h"\n'
                               'int OTHER_ROUTINE() { LOAD_COUNT = 0; return 1; }\n',
        }
        helpers = ('namespace {\nvoid fill_count(int& n) { n = 5; }\n'
                   'int load_word(int& w) { return std::atomic_ref<int>(w).load(); }\n}\n'
                   'static int look(const int& n) { return n; }\n')
        for k, (body, _, _) in enumerate(cases):
            files['steps/s%d.h' % k] = header('int STEP_%d();' % k)
            files['steps/s%d.cpp' % k] = ('#include <atomic>\n#include "steps/s%d.h"\n#include "other/other.h"\n'
                                          % k + helpers + 'int STEP_%d() {\n    %s\n}\n' % (k, body))
        tree = self.tree(files)
        rc, _ = tree.run('--write')
        self.assertEqual(rc, 0)
        for k, (body, reads, writes) in enumerate(cases):
            self.assertEqual(tree.line('steps/s%d.h' % k), '// Reads: %s; writes: %s.' % (reads, writes), body)

    def test_helpers_of_the_file_are_followed(self):
        # A static routine, one of an anonymous namespace, a struct and a
        # lambda kept in a variable, each reached from the next; a call to
        # a routine of another header is not followed.
        tree = self.tree({
            'steps/steps.h': header('void STEP(int& STATUS);'),
            'steps/other.h': header('void OTHER();', '// Reads: none; writes: RUN_WORDS.'),
            'steps/other.cpp': '#include "steps/other.h"\n#include "model/run_words.h"\nvoid OTHER() { RUN_WORDS.CODE = 0; }\n',
            'steps/step.cpp': '#include <string>\n#include "steps/steps.h"\n#include "steps/other.h"\n'
                              'static int last() { return PILE_TABLE.N; }\n'
                              'namespace {\nstruct Counter {\n    int next() const { return LOAD_COUNT + last(); }\n};\n'
                              'const auto bump = [](int k) { LOAD_COUNT = k; };\n'
                              'int count_twice(const Counter& c) { bump(c.next()); return 0; }\n}  // namespace\n'
                              'void STEP(int& STATUS) {\n    Counter c;\n    STATUS = count_twice(c);\n    OTHER();\n}\n',
        })
        rc, out = tree.run()
        self.assertEqual(rc, 1)
        self.assertIn('steps/steps.h: STEP (steps/step.cpp) writes LOAD_COUNT, not in the line', out)
        self.assertIn('steps/steps.h: STEP (steps/step.cpp) reads PILE_TABLE, not in the line', out)
        self.assertNotIn('RUN_WORDS', out)
        tree.run('--write')
        self.assertEqual(tree.line('steps/steps.h'), '// Reads: LOAD_COUNT, PILE_TABLE; writes: LOAD_COUNT.')

    def test_header_code_and_overloads(self):
        # A template in the header counts for the header; an overload of the
        # same name that another header declares counts for that one only.
        tree = self.tree({
            'a/table.h': header('template <class T> void CLEAR_TABLE(T& t) { t.N = 0; PILE_TABLE.N = 0; }\n'
                                'int BUILD(int k);'),
            'a/table.cpp': '#include "a/table.h"\nint BUILD(int k) { return k + PILE_TABLE.N; }\n',
            'b/build.h': header('void BUILD();'),
            'b/build.cpp': '#include <cstdio>\n#include "b/build.h"\nvoid BUILD() { RUN_WORDS.LIMIT = 1.0; }\n',
        })
        self.assertEqual(tree.run('--write')[0], 0)
        self.assertEqual(tree.line('a/table.h'), '// Reads: PILE_TABLE; writes: PILE_TABLE.')
        self.assertEqual(tree.line('b/build.h'), '// Reads: none; writes: RUN_WORDS.')
        self.assertEqual(tree.line('model/load_count.h'), '// Reads: none; writes: none. Holds: LOAD_COUNT.')

    def test_faults_the_check_names(self):
        tree = self.tree({
            # a block on the line that no routine touches
            'a/a.h': header('int A();', '// Reads: LOAD_COUNT, PILE_TABLE; writes: RUN_WORDS.'),
            'a/a.cpp': '#include "a/a.h"\nint A() { return PILE_TABLE.N; }\n',
            # no line at all
            'b/b.h': '#pragma once\nvoid B();\n',
            # code no declared routine reaches: its blocks would reach no line
            'c/c.h': header('void C();'),
            'c/c.cpp': '#include "c/c.h"\nvoid C() {}\nnamespace {\nvoid unused() { LOAD_COUNT = 2; }\n}\n',
        })
        rc, out = tree.run()
        self.assertEqual(rc, 1)
        self.assertIn('a/a.h: the line says RUN_WORDS is written; none of its routines writes it', out)
        self.assertIn('a/a.h: the line says LOAD_COUNT is read; none of its routines reads it', out)
        self.assertNotIn('a/a.h: A ', out)
        self.assertIn('b/b.h: no line beginning "// Reads: "; it should be: // Reads: none; writes: none.', out)
        self.assertIn('c/c.cpp: unused writes LOAD_COUNT, and no routine that a header declares reaches it', out)
        # --write mends the lines; the unreached code stays a fault
        rc, out = tree.run('--write')
        self.assertEqual(rc, 1)
        self.assertEqual(tree.line('a/a.h'), '// Reads: PILE_TABLE; writes: none.')
        self.assertEqual(tree.line('b/b.h'), '// Reads: none; writes: none.')
        self.assertIn('c/c.cpp: unused writes LOAD_COUNT', out)

    def test_code_in_comments_and_texts_is_not_a_use(self):
        tree = self.tree({
            'a/a.h': header('const char* A();'),
            'a/a.cpp': '#include "a/a.h"\n// PILE_TABLE.N = 1;\n/* LOAD_COUNT = 2; { */\n'
                       'const char* A() { return "RUN_WORDS.CODE = 1; }"; }\n'
                       'char brace() { return \'{\'; }\n',
        })
        self.assertEqual(tree.run(), (0, ''))

    def test_unbalanced_file_is_an_error(self):
        tree = self.tree({'a/a.h': header('void A();'), 'a/a.cpp': '#include "a/a.h"\nvoid A() {\n'})
        rc, _ = tree.run()
        self.assertNotEqual(rc, 0)


if __name__ == '__main__':
    unittest.main()
