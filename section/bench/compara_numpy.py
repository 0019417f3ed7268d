#!/usr/bin/python3
"""Peer benchmark: a vectorised numpy fibre model against the section engine's N-M diagram.

Reads the output of section_diagrama (geometry, laws' material files, the engine's 36-point
diagram and its times) from a file or stdin, builds a fibre model of each section (concrete and
plates in layers, bars as points, the piecewise-linear laws of the same .MAT files), solves the 36
points of the diagram together by the pivot method (a bisection on the failure plane, vectorised
over the points), refines the mesh until the moments agree with the engine's within 0.5 %, times
the solution (median of repetitions, time.perf_counter) and prints the engine's times beside it: a
first request and a repeated one, each as a share of the fibre model's time.

Failure planes: the strain plane turns about the tension pivot (the extreme fibre of the law that
limits tension at its failure strain) until the compression pivot (the extreme fibre of the law
that limits compression) reaches its failure strain, then about the compression pivot until the
section is uniformly at that strain. Along that path the axial force falls from the tension to the
compression capacity, so one bisection on the path parameter finds the plane of every target
axial force at once. The moment is that of the plane at 0.999 of its curvature about the same
neutral axis, taken about the centroid the engine prints, as the engine gives it.

Slender plates are modelled here with their effective widths (EN 1993-1-5 4.4, Tables 4.1 and 4.2,
the engine's k_sigma and rho), recomputed for every trial plane: an outstand of a horizontal plate
loses a strip at its free edge, the web (a vertical plate's internal panel) a strip between its
effective parts next to each edge.
"""

import sys
import time

import numpy as np

TOLERANCIA = 0.005  # relative difference of the moments that counts as agreement
ITERACIONES = 48  # bisection steps on the path parameter (2 / 2**48 ~ 1e-14)


# --------------------------------------------------------------------------------------------
# Material files


def lee_material(ruta):
    """Law of a .MAT file: sorted strains and stresses (kN/m2), failure strains, strength."""
    with open(ruta, encoding="cp1252") as f:
        lineas = [l.strip() for l in f if l.strip()]
    assert lineas[0].upper() == "**MATERIALES", ruta
    i = 2

    def rama(i):
        n, rotura = (int(float(c)) for c in lineas[i].split()[:2])
        puntos = [tuple(float(c) for c in lineas[i + 1 + k].split()[:2]) for k in range(n)]
        return puntos, rotura == 0, i + 1 + n

    compresion, rotura_c, i = rama(i)
    traccion, rotura_t, i = rama(i)
    resistencia = float(lineas[i].split()[0].split("|")[0])
    # One table over both branches; beyond either branch the stress is 0.
    pares = sorted(set((e, s) for s, e in compresion + traccion))
    # A pivot fibre sits on the failure strain up to rounding: the ends of the table reach 1e-12
    # beyond it, so that it keeps its stress.
    pares = [(pares[0][0] - 1e-12, pares[0][1])] + pares + [(pares[-1][0] + 1e-12, pares[-1][1])]
    deformaciones = np.array([e for e, _ in pares])
    tensiones = np.array([s for _, s in pares])
    ec = min(e for _, e in compresion) if rotura_c and compresion else -np.inf
    et = max(e for _, e in traccion) if rotura_t and traccion else np.inf
    return {"e": deformaciones, "s": tensiones, "ec": ec, "et": et, "f": resistencia}


def tension(ley, e):
    return np.interp(e, ley["e"], ley["s"], left=0.0, right=0.0)


# --------------------------------------------------------------------------------------------
# Driver output


def lee_secciones(texto):
    secciones = []
    s = None
    for linea in texto.splitlines():
        c = linea.split()
        if not c:
            continue
        if c[0] == "seccion":
            s = {"nombre": c[1], "leyes": {}, "rect": [], "chapas": [], "barras": [], "puntos": []}
        elif c[0] == "zg":
            s["zg"] = float(c[1])
        elif c[0] == "ley":
            s["leyes"][int(c[1])] = lee_material(" ".join(c[2:]))
        elif c[0] == "rectangulo":
            s["rect"].append((int(c[1]), *map(float, c[2:6])))
        elif c[0] == "chapa":
            s["chapas"].append((int(c[1]), *map(float, c[2:12]), c[12] == "1"))
        elif c[0] == "barras":
            n = int(c[3])
            yz = np.array(c[4:4 + 2 * n], dtype=float).reshape(n, 2)
            s["barras"].append((int(c[1]), float(c[2]), yz))
        elif c[0] == "punto":
            s["puntos"].append((int(c[1]), float(c[2]), float(c[3])))
        elif c[0] == "tiempo_diagrama_ms":
            s["t_motor"] = float(c[1])
        elif c[0] == "tiempo_diagrama_repetido_ms":
            s["t_repetido"] = float(c[1])
        elif c[0] == "tiempo_1000_momentos_ms":
            s["t_1000"] = float(c[1])
        elif c[0] == "fin":
            secciones.append(s)
    return secciones


# --------------------------------------------------------------------------------------------
# Effective widths (EN 1993-1-5 4.4), vectorised over the planes


def k_sigma_interno(psi):
    return np.where(psi >= 0.0, 8.2 / (1.05 + np.maximum(psi, 0.0)),
                    np.where(psi >= -1.0, 7.81 - 6.29 * psi + 9.78 * psi * psi,
                             np.where(psi >= -2.0, 5.98 * (1.0 - psi) ** 2, 53.82)))


def rho_interno(psi, b, t, fy):
    lam = (b / t) / (28.4 * np.sqrt(235.0 / fy) * np.sqrt(k_sigma_interno(psi)))
    rho = (lam - 0.055 * np.maximum(0.0, 3.0 + psi)) / (lam * lam)
    return np.where(lam <= 0.673, 1.0, np.minimum(1.0, rho))


def rho_voladizo_uniforme(c, t, fy):
    # Uniformly compressed outstand (psi = 1, supported edge as compressed as the free one).
    lam = (c / t) / (28.4 * np.sqrt(235.0 / fy) * np.sqrt(0.578 / 1.34))
    return 1.0 if lam <= 0.748 else min(1.0, (lam - 0.188) / (lam * lam))


# --------------------------------------------------------------------------------------------
# Fibre model


class ModeloFibras:
    """Fibres of one section: fixed fibres (layers, bars, plates that stay whole) and slender
    plates whose effective area follows the strains of each plane."""

    def __init__(self, s, capas):
        self.leyes = s["leyes"]
        self.zg = s["zg"]
        fijas = {}  # law -> list of (z, area)

        def anade(ley, z, a):
            fijas.setdefault(ley, []).append((np.asarray(z, float), np.asarray(a, float)))

        def capas_de(z0, h, n):
            dz = h / n
            return z0 + dz * (np.arange(n) + 0.5), dz

        canto = max([r[2] + r[4] for r in s["rect"]] + [c[2] + c[4] for c in s["chapas"]])
        n_por_m = capas / canto
        for ley, y0, z0, b, h in s["rect"]:
            z, dz = capas_de(z0, h, max(2, int(np.ceil(h * n_por_m))))
            anade(ley, z, np.full_like(z, b * dz))
        for ley, d, yz in s["barras"]:
            anade(ley, yz[:, 1], np.full(len(yz), np.pi * d * d / 4.0))

        # Slender plates: horizontal ones (flanges) lose strips of their outstands when their
        # mid-plane is compressed; vertical ones (webs) are one internal panel along z.
        self.alas = []  # (law, z layers, gross area per layer, effective area when compressed)
        self.almas = []  # (law, z edges of the layers, thickness, z start, panel width, fy)
        for ley, y0, z0, b, h, c1, eint1, b1, c2, e1, bt, compacta in s["chapas"]:
            fy = self.leyes[ley]["f"] / 1000.0
            if compacta:
                z, dz = capas_de(z0, h, max(2, int(np.ceil(h * n_por_m))))
                anade(ley, z, np.full_like(z, b * dz))
            elif b >= h:
                t = e1 if e1 > 0.0 else h
                assert b1 == 0.0, "internal panel of a horizontal plate"
                z, dz = capas_de(z0, h, max(4, int(np.ceil(h * n_por_m))))
                eficaz = b - c1 * (1.0 - rho_voladizo_uniforme(c1, t, fy)) if c1 > 0.0 else b
                if c2 > 0.0:
                    eficaz -= c2 * (1.0 - rho_voladizo_uniforme(c2, t, fy))
                self.alas.append((ley, z, b * dz, eficaz * dz))
            else:
                t = e1 if e1 > 0.0 else b
                assert c1 == 0.0 and c2 == 0.0 and eint1 == 0.0, "outstands of a vertical plate"
                n = max(2, int(np.ceil(h * n_por_m)))
                bordes = z0 + h * np.arange(n + 1) / n
                self.almas.append((ley, bordes, t, z0, b1 if b1 > 0.0 else h, fy))

        self.fijas = {ley: (np.concatenate([z for z, _ in v]), np.concatenate([a for _, a in v]))
                      for ley, v in fijas.items()}
        self.num_fibras = sum(len(z) for z, _ in self.fijas.values()) + sum(
            len(z) for _, z, _, _ in self.alas) + sum(len(b) - 1 for _, b, *_ in self.almas)

        # Pivots: extreme fibres of the laws that limit compression and tension (gross outlines).
        extremos = {}
        for ley, y0, z0, b, h in s["rect"]:
            extremos.setdefault(ley, []).extend([z0, z0 + h])
        for ley, y0, z0, b, h, *_ in s["chapas"]:
            extremos.setdefault(ley, []).extend([z0, z0 + h])
        for ley, d, yz in s["barras"]:
            extremos.setdefault(ley, []).extend(yz[:, 1])
        self.extremos = {ley: (min(v), max(v)) for ley, v in extremos.items()}

    def pivotes(self, sentido):
        """(z, failure strain) of the compression and tension pivots for the sense of bending
        (+1: compression at the small z)."""
        comp = [(self.extremos[l][0 if sentido > 0 else 1], ley["ec"])
                for l, ley in self.leyes.items() if np.isfinite(ley["ec"]) and l in self.extremos]
        trac = [(self.extremos[l][1 if sentido > 0 else 0], ley["et"])
                for l, ley in self.leyes.items() if np.isfinite(ley["et"]) and l in self.extremos]
        # The outermost fibre on each side; at equal depth the smaller failure strain governs.
        zc, ec = min(comp, key=lambda p: (sentido * p[0], -p[1]))
        zt, et = max(trac, key=lambda p: (sentido * p[0], -p[1]))
        return zc, ec, zt, et

    def esfuerzos(self, e0, k):
        """Axial force and sum of stress x area x z for the planes e(z) = e0 + k z (arrays of P
        planes): two arrays of P."""
        N = np.zeros_like(e0)
        S = np.zeros_like(e0)
        e0c = e0[:, None]
        kc = k[:, None]
        for ley, (z, a) in self.fijas.items():
            sa = tension(self.leyes[ley], e0c + kc * z) * a
            N += sa.sum(axis=1)
            S += sa @ z
        for ley, z, bruta, eficaz in self.alas:
            e_media = e0 + k * z.mean()
            area = np.where(e_media < 0.0, eficaz, bruta)
            s = tension(self.leyes[ley], e0c + kc * z)
            N += area * s.sum(axis=1)
            S += area * (s @ z)
        for ley, bordes, t, z0, b, fy in self.almas:
            zc = 0.5 * (bordes[1:] + bordes[:-1])
            dz = bordes[1:] - bordes[:-1]
            d_ini = e0 + k * z0
            d_fin = e0 + k * (z0 + b)
            smin = np.minimum(d_ini, d_fin)
            smax = np.maximum(d_ini, d_fin)
            comprimida = smin < 0.0
            psi = np.where(comprimida, smax / np.where(comprimida, smin, -1.0), 1.0)
            rho = rho_interno(psi, b, t, fy)
            bc = np.where(psi < 0.0, b * smin / np.where(smin != smax, smin - smax, 1.0), b)
            beff = rho * bc
            mas = np.where(psi >= 0.0, 2.0 * beff / (5.0 - psi), 0.4 * beff)
            # Non-effective strip [h1, h2] measured from the more compressed edge.
            h1 = mas
            h2 = mas + (bc - beff)
            inicio_mas = d_ini <= d_fin
            a1 = np.where(inicio_mas, z0 + h1, z0 + b - h2)
            a2 = np.where(inicio_mas, z0 + h2, z0 + b - h1)
            hueco = np.clip(np.minimum(bordes[1:], a2[:, None]) - np.maximum(bordes[:-1],
                                                                           a1[:, None]), 0.0, None)
            hueco = np.where(comprimida[:, None], hueco, 0.0)
            area = t * (dz - hueco)
            sa = tension(self.leyes[ley], e0c + kc * zc) * area
            N += sa.sum(axis=1)
            S += sa @ zc
        return N, S

    def diagrama(self, sentidos, axiles):
        """Ultimate moments about zg for the target axial forces (arrays of P), all at once."""
        P = len(axiles)
        z_c = np.empty(P)
        e_c = np.empty(P)
        z_t = np.empty(P)
        e_t = np.empty(P)
        for s in (1, -1):
            m = sentidos == s
            z_c[m], e_c[m], z_t[m], e_t[m] = self.pivotes(s)

        def plano(theta):
            # theta in [0, 1]: about the tension pivot; [1, 2]: about the compression pivot.
            a = np.clip(theta, 0.0, 1.0)
            b = np.clip(theta - 1.0, 0.0, 1.0)
            ec_ = e_t + a * (e_c - e_t)
            et_ = e_t + b * (e_c - e_t)
            k = (et_ - ec_) / (z_t - z_c)
            return ec_ - k * z_c, k

        lo = np.zeros(P)  # tension side: N above the target
        hi = np.full(P, 2.0)
        for _ in range(ITERACIONES):
            mid = 0.5 * (lo + hi)
            N, _ = self.esfuerzos(*plano(mid))
            arriba = N > axiles
            lo = np.where(arriba, mid, lo)
            hi = np.where(arriba, hi, mid)
        e0, k = plano(0.5 * (lo + hi))
        # The engine's moment: the plane at 0.999 of its curvature about the same neutral axis
        # (all strains times 0.999), about the neutral axis, moved to zg with the target force.
        N, S = self.esfuerzos(0.999 * e0, 0.999 * k)
        M = S - self.zg * N
        con_eje = np.abs(k) > 1e-12
        x = np.where(con_eje, -e0 / np.where(con_eje, k, 1.0), self.zg)
        M = np.where(con_eje, S - x * N + (x - self.zg) * axiles, M)
        return M


# --------------------------------------------------------------------------------------------


def mediana_ms(f, repeticiones):
    tiempos = []
    for _ in range(repeticiones):
        t0 = time.perf_counter()
        f()
        tiempos.append(1000.0 * (time.perf_counter() - t0))
    return float(np.median(tiempos))


def diferencia(M, M_motor):
    """Largest relative difference of the moments over the body of the diagram (the points whose
    engine moment is at least 10 % of the largest), and the largest difference over all points
    relative to the largest moment. Near the ends of the diagram the moment is the small
    difference of large terms (a nearly uniform plane, its neutral axis far outside the section),
    so there the engine's own search tolerance (0.1 % on the curvature, times the lever arm of the
    target force) outweighs the moment: those points are judged against the largest moment."""
    ref = np.abs(M_motor).max()
    cuentan = np.abs(M_motor) >= 0.1 * ref
    rel = np.abs(M - M_motor)[cuentan] / np.abs(M_motor[cuentan])
    return rel.max(), np.abs(M - M_motor).max() / ref


def main():
    texto = open(sys.argv[1]).read() if len(sys.argv) > 1 else sys.stdin.read()
    repeticiones = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    filas = []
    for s in lee_secciones(texto):
        puntos = np.array(s["puntos"])
        sentidos = puntos[:, 0].astype(int)
        axiles = puntos[:, 1]
        M_motor = puntos[:, 2]
        capas = 10
        while True:
            modelo = ModeloFibras(s, capas)
            M = modelo.diagrama(sentidos, axiles)
            dif, dif_global = diferencia(M, M_motor)
            print(f"{s['nombre']}: {capas} capas/canto, {modelo.num_fibras} fibras, "
                  f"diferencia de momentos {100 * dif:.3f} % (puntos de momento >= 10 % del "
                  f"máximo), {100 * dif_global:.3f} % del momento máximo (todos)")
            if max(dif, dif_global) <= TOLERANCIA or capas >= 12800:
                break
            capas *= 2
        if max(dif, dif_global) > TOLERANCIA:
            print(f"{s['nombre']}: sin acuerdo dentro del {100 * TOLERANCIA:.1f} %")
        t = mediana_ms(lambda: modelo.diagrama(sentidos, axiles), repeticiones)
        filas.append((s["nombre"], s["t_motor"], s.get("t_repetido", float("nan")), t, dif,
                      dif_global, s["t_1000"]))

    # The engine's times on a first request (its memory of failure planes emptied before each) and
    # on a repeated one, each as a share of the fibre model's time (which has no such memory).
    print()
    print(f"{'sección':<24}{'numpy ms':>10}{'1.ª ms':>9}{'1.ª/numpy':>11}{'rep. ms':>9}"
          f"{'rep./numpy':>12}{'dif. M %':>10}{'dif./Mmax %':>13}{'1000 Mu ms':>12}")
    for nombre, tm, tr, tn, dif, dif_global, t1000 in filas:
        print(f"{nombre:<24}{tn:>10.3f}{tm:>9.3f}{tm / tn:>11.3f}{tr:>9.3f}{tr / tn:>12.3f}"
              f"{100 * dif:>10.3f}{100 * dif_global:>13.3f}{t1000:>12.2f}")


if __name__ == "__main__":
    main()
