! Field writers of results2d_check.py: the field-choice rule of the real-
! number writers, blanks, integers, and the record round trips of the pile
! results scratch file.
module fw
  implicit none
contains
  ! Real field: fixed or exponential by magnitude; lower bound 10**(lowexp-d).
  subroutine rfx(u, w, d, x, lowexp)
    integer, intent(in) :: u, w, d, lowexp
    real(8), intent(in) :: x
    real(4) :: lo, hi
    integer :: e, dd
    character(len=40) :: f
    if (x == 0d0 .or. abs(x) < 1d-50) then
      write(f, '(A,I2.2,A,I2.2,A)') '(F', w, '.', d, ')'
      write(u, f, advance='no') 0d0
      return
    end if
    lo = 10.0**(lowexp-d)
    hi = 10.0**d
    if (abs(x) <= dble(lo) .or. abs(x) >= dble(hi)) then
      write(f, '(A,I2.2,A,I2.2,A)') '(1P,E', w, '.', d, ')'
    else
      e = int(log10(abs(x)))
      if (e < 0) e = e - 1
      dd = d - e
      if (dd <= d + 2) then
        write(f, '(A,I2.2,A,I2.2,A)') '(F', w, '.', dd, ')'
      else
        write(f, '(A,I2.2,A,I2.2,A)') '(1P,E', w, '.', d, ')'
      end if
    end if
    write(u, f, advance='no') x
  end subroutine
  subroutine rf(u, w, d, x)
    integer, intent(in) :: u, w, d
    real(8), intent(in) :: x
    call rfx(u, w, d, x, 1)
  end subroutine
  subroutine ra(u, w, d, x)
    integer, intent(in) :: u, w, d
    real(8), intent(in) :: x
    call rfx(u, w, d, x, 3)
  end subroutine
  subroutine ri(u, w, i)
    integer, intent(in) :: u, w, i
    character(len=20) :: f
    write(f, '(A,I2.2,A)') '(I', w, ')'
    write(u, f, advance='no') i
  end subroutine
  subroutine bl(u, n)
    integer, intent(in) :: u, n
    integer :: k
    do k = 1, n
      write(u, "(' ')", advance='no')
    end do
  end subroutine
  subroutine endl(u)
    integer, intent(in) :: u
    write(u, "(' ')")
  end subroutine
  ! A pile-top value as record 1 to 4 carries it (G12.5) and as the summary
  ! reads it back (E12.4).
  real(8) function g125(x)
    real(8), intent(in) :: x
    character(len=12) :: s
    write(s, '(1P,G12.5)') x
    read(s, '(E12.4)') g125
  end function
  ! An along-pile extreme as records 5 and 7 carry it (E12.5), read G12.5.
  real(8) function e125(x)
    real(8), intent(in) :: x
    character(len=12) :: s
    write(s, '(E12.5)') x
    read(s, '(G12.5)') e125
  end function
  ! A depth as records 6 and 8 carry it (F11.4).
  real(8) function f114(x)
    real(8), intent(in) :: x
    character(len=11) :: s
    write(s, '(F11.4)') x
    read(s, '(F11.4)') f114
  end function
end module
