#!/usr/bin/env python3
"""Reference solution of a joint compatibility program, for the solver's tests.

    referencia_pl.py ENTRADA SALIDA

ENTRADA: first line "n m"; then n lines of A (m numbers each), one line of w (n numbers) and one
line of b (n numbers). The program is: maximise lambda subject to A·x = w + lambda·b, x >= 0,
lambda >= 0. SALIDA gets the status word ("optimo" or the solver's status number), lambda, and the
m values of x, one per line. Exit code 3 when scipy is missing.
"""
import sys

try:
    import numpy as np
    from scipy.optimize import linprog
except ImportError:
    sys.exit(3)


def main():
    entrada, salida = sys.argv[1], sys.argv[2]
    with open(entrada) as f:
        valores = f.read().split()
    n, m = int(valores[0]), int(valores[1])
    datos = np.array([float(v) for v in valores[2:]])
    a = datos[: n * m].reshape(n, m)
    w = datos[n * m : n * m + n]
    b = datos[n * m + n : n * m + 2 * n]
    coste = np.zeros(m + 1)
    coste[m] = -1.0  # maximise lambda
    res = linprog(coste, A_eq=np.hstack([a, -b.reshape(n, 1)]), b_eq=w,
                  bounds=[(0, None)] * (m + 1), method="highs")
    with open(salida, "w") as f:
        if res.status != 0:
            f.write(f"{res.status}\n")
            return
        f.write("optimo\n")
        f.write(f"{res.x[m]!r}\n")
        for v in res.x[:m]:
            f.write(f"{v!r}\n")


if __name__ == "__main__":
    main()
