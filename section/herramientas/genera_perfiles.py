#!/usr/bin/env python3
"""Writes the rolled-profile tables of the program folder (data/DatosPerfiles/*.TXT) and the
profile table of the composite sections (data/IH.PER).

    python3 section/herramientas/genera_perfiles.py [destination folder [IH.PER path]]

(defaults: data/DatosPerfiles and data/IH.PER beside this repository's section/ folder). Standard
library only. The torsion constants take most of the run: about a minute on eight cores, the rows
being worked out in parallel.

Every row is computed here from its nominal dimensions (EN 10365 for I, H and U profiles, EN
10056-1 for angles); nothing is copied from a maker's catalogue. The UC columns and the HP 305 and
HP 360 piles are the BS 4-1 sizes, the HD 360 and HD 400 the ASTM A6 W 14 shapes in millimetres.
Every size of each series, in order: IPE 80 to 600 and the four IPE 750; HE 100 to 1000 A, then B,
then M; IPN 80 to 600; UPN 50 to 400; UPE 80 to 400; HD 260 to 400; HP 200 to 400 (but three, see
HP below); UC 152 to 356; equal angles 20x20x3 to 250x250x35 and unequal ones 30x20x3 to
200x150x15.

The outline of each profile is built as the section model builds it (root fillets r, toe fillets
r2, tapered flanges), with its arcs in fine steps, and integrated exactly: area, centroid, second
moments, elastic and plastic moduli (plastic neutral axis by equal areas). Tapered flanges: the
slope is 14 % for IPN, 8 % for UPN up to 300 mm deep and 5 % above; tf is the flange thickness
b/4 from the tip of an IPN flange, b/2 from the back of an 8 % UPN and (b + tw)/2 from the back
of a 5 % one (half way along the inner face of the flange, which gives the masses of the
standard). The remaining columns follow the usual catalogue definitions:

  mass G = 7850 kg/m3 x A; AL = outline perimeter (m2/m); AG = AL / G (m2/t);
  hi = h - 2 tf; d = straight part of the web (tapered flanges: from the slope and tf);
  Avz (EN 1993-1-1 6.2.6(3)): I and H A - 2 b tf + (tw + 2 r) tf, channels A - 2 b tf + (tw + r) tf,
  angles h t;
  Ss (stiff bearing length) = tw + 2 tf + (4 - 2 sqrt 2) r;
  It: the St Venant constant of the outline, fillets included, worked out numerically (below);
  Iw, thin-walled: I and H with parallel flanges tf b^3 (h - tf)^2 / 24; IPN If (h - tf)^2 / 2,
      If = the second moment of one tapered flange about the web's axis (thickness t(y) across the
      whole width b); channels the sectorial constant of the mid-lines, web tw by h' = h - tf, two
      flanges of length b' = b - tw/2 from the web's mid-line with their thickness t(s) along
      them (constant for UPE, tapered for UPN): with T_k = integral of s^k t(s) ds,
      e = T1 / (T0 + tw h' / 6), Iw = e^2 tw h'^3 / 12 + h'^2 / 2 (e^2 T0 - 2 e T1 + T2);
      e is the distance from the web's mid-line to the shear centre (for a constant tf,
      e = 3 b'^2 tf / (6 b' tf + h' tw) and Iw = tf b'^3 h'^2 (3 b' tf + 2 h' tw) / (12 (6 b' tf
      + h' tw)));
  channels: ys = distance from the back of the web to the centroid, ym = distance from the
  centroid to the shear centre (ys - tw/2 + e).
  Angles (heel at the origin, leg b along y, leg h along z): zs, ys = distances of the centroid
  from the backs of the legs; u-u the major and v-v the minor principal axis; v = distance from
  the v-v axis to the heel; u1, u2 = distances from the u-u axis to the tip of the leg h and of the
  leg b; tg alfa = tangent of the angle between the principal axes and the legs (1 for equal legs).

Torsion constant: Prandtl's stress function phi (laplacian -2 inside the outline, 0 on it),
It = 2 x integral of phi. Finite differences on a square grid: a node next to the outline takes the
point where its grid line crosses the outline as its neighbour, at its true distance
(Shortley-Weller), so fillets and sloping faces stand where they are; the system is solved by
over-relaxation and phi integrated by the trapezoidal rule along the grid lines (phi = 0 at the
crossings) and across them. Two grids, of 1/6 and 1/12 of the thinnest wall, and the h^2 term of
the error removed between them (Richardson). A symmetric section is solved on its half or quarter.
Against the series solution of a rectangle the result holds within 0.5 % for a square (six steps
across it) and 0.1 % for a strip ten times as long as thick, and for every profile of the tables
it agrees with the finite elements of the section model (section/torsion_seccion, on the same
outline) within 0.4 %. The catalogues' closed formula
for I sections (flanges, web and a fillet term) stands within 2 % of it for most IPE and HE sizes,
but 4 % above it for IPE 80 and 100 and 8 to 30 % above it for the HP piles and the lightest HD,
whose fillets are large beside their flanges; the thin-walled sum of flanges and web misses a
channel's fillets by 11 to 19 %.

Bolt data (hole diameter, gauges, net areas) is not part of the dimension standards: those columns
hold "-" (read as 0, or as text), and the angles' "f" column holds 0.

Units of the columns: mm, cm2, cm3, cm4, cm; Iw in 10^3 cm6; angles' zs, ys, v, u1, u2 in cm.
"""

import bisect
from concurrent.futures import ProcessPoolExecutor
import math
import os
import sys

DENSIDAD = 7850.0  # kg/m3
PASOS_ARCO = 400   # steps of every fillet arc of the outlines
PASOS_ARCO_TORSION = 24  # steps of the arcs of the outline whose torsion constant is solved
DIVISIONES_TORSION = 6   # grid steps across the thinnest wall, coarse grid (the fine one, twice)


# --------------------------------------------------------------------------------------------
# Outlines (mm, y horizontal, z upwards), built as the section model builds them; `pasos` steps
# to every arc.

def arco(yc, zc, r, a0, a1, pasos=PASOS_ARCO):
    return [(yc + r * math.cos(a0 + (a1 - a0) * k / pasos),
             zc + r * math.sin(a0 + (a1 - a0) * k / pasos)) for k in range(pasos + 1)]


def espejo_y(p):
    return [(-y, z) for y, z in p]


def espejo_z(p):
    return [(y, -z) for y, z in p]


def perfil_i(h, b, tw, tf, r, pasos=PASOS_ARCO):
    yr, zi = tw / 2 + r, h / 2 - tf
    lado = [(b / 2, zi)] + arco(yr, zi - r, r, math.pi / 2, math.pi, pasos) \
        + arco(yr, -(zi - r), r, math.pi, 3 * math.pi / 2, pasos) + [(b / 2, -zi)]
    return lado + [(b / 2, -h / 2), (-b / 2, -h / 2)] + espejo_z(espejo_y(lado)) \
        + [(-b / 2, h / 2), (b / 2, h / 2)]


def ala_inclinada(h, y_alma, y_punta, r1, d, r2, s, pasos=PASOS_ARCO):
    """Lower half of a tapered flange, from the web face at (y_alma, -d/2) to the bottom edge."""
    alfa = math.atan(s)
    barrido = math.pi / 2 - alfa
    p = arco(y_alma + r1, -d / 2, r1, math.pi, math.pi + barrido, pasos)
    ye, ze = p[-1]
    yc = y_punta - r2
    zc = ze - s * (yc - ye) - r2 * math.sqrt(1 + s * s)
    p += arco(yc, zc, r2, math.pi / 2 - alfa, 0.0, pasos)
    p += [(y_punta, -h / 2), (y_alma + r1 * (1 - math.cos(barrido)), -h / 2)]
    return p


def d_inclinado(h, tf, r1, s, y_alma, y_tf):
    """Straight web depth of a tapered flange whose thickness is tf at the abscissa y_tf."""
    alfa = math.atan(s)
    ye = y_alma + r1 * (1 - math.sin(alfa))
    return h - 2 * tf - 2 * r1 * math.cos(alfa) - 2 * s * (y_tf - ye)


def perfil_ipn(h, b, tw, r1, d, r2, pasos=PASOS_ARCO):
    c = ala_inclinada(h, tw / 2, b / 2, r1, d, r2, 0.14, pasos)
    return c + list(reversed(espejo_y(c))) + espejo_z(espejo_y(c)) + list(reversed(espejo_z(c)))


def perfil_u(h, b, tw, tf, r, d, pasos=PASOS_ARCO):
    mitad = arco(tw + r, -d / 2, r, math.pi, 3 * math.pi / 2, pasos) \
        + [(b, -(h / 2 - tf)), (b, -h / 2), (0.0, -h / 2), (0.0, -d / 2)]
    return [(tw, d / 2)] + mitad + list(reversed(espejo_z(mitad)))


def pendiente_upn(h):
    return 0.08 if h <= 300 else 0.05


def abscisa_tf_upn(h, b, tw):
    """Distance from the back of an UPN web to where its flange is tf thick."""
    return b / 2 if h <= 300 else (b + tw) / 2


def perfil_upn(h, b, tw, r1, d, r2, pasos=PASOS_ARCO):
    mitad = ala_inclinada(h, tw, b, r1, d, r2, pendiente_upn(h), pasos) + [(0.0, -h / 2)]
    return [(tw, d / 2)] + mitad + list(reversed(espejo_z(mitad)))


def perfil_l(h, b, t, r1, r2, pasos=PASOS_ARCO):
    p = [(0.0, 0.0), (b, 0.0)]
    p += arco(b - r2, -t + r2, r2, 0.0, -math.pi / 2, pasos)
    p += arco(t + r1, -t - r1, r1, math.pi / 2, math.pi, pasos)
    p += arco(t - r2, -h + r2, r2, 0.0, -math.pi / 2, pasos)
    p += [(0.0, -h)]
    return p


# --------------------------------------------------------------------------------------------
# Integrals of a closed polygon (counter-clockwise or not: absolute values at the end).

def integrales(p):
    a = sy = sz = iyy = izz = iyz = 0.0
    n = len(p)
    for k in range(n):
        y0, z0 = p[k]
        y1, z1 = p[(k + 1) % n]
        c = y0 * z1 - y1 * z0
        a += c / 2
        sz += (y0 + y1) * c / 6
        sy += (z0 + z1) * c / 6
        izz += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12
        iyy += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12
        iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c / 24
    if a < 0:
        a, sy, sz, iyy, izz, iyz = -a, -sy, -sz, -iyy, -izz, -iyz
    return a, sy, sz, iyy, izz, iyz


def recorta(p, eje, c):
    """Part of the polygon where coordinate `eje` (0 y, 1 z) >= c (one half-plane)."""
    r = []
    n = len(p)
    for k in range(n):
        a, b = p[k], p[(k + 1) % n]
        da, db = a[eje] - c, b[eje] - c
        if da >= 0:
            r.append(a)
        if (da >= 0) != (db >= 0):
            t = da / (da - db)
            r.append((a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])))
    return r


def modulo_plastico(p, eje):
    """Wpl about the axis normal to coordinate `eje` through the plastic neutral axis."""
    area = integrales(p)[0]
    lo = min(q[eje] for q in p)
    hi = max(q[eje] for q in p)
    for _ in range(80):
        c = (lo + hi) / 2
        if integrales(recorta(p, eje, c))[0] > area / 2:
            lo = c
        else:
            hi = c
    c = (lo + hi) / 2
    arriba = recorta(p, eje, c)
    abajo = recorta([(-y, -z) for y, z in p], eje, -c)
    ia, ib = integrales(arriba), integrales(abajo)
    s_arriba = (ia[1] if eje == 1 else ia[2]) - c * ia[0]
    s_abajo = (ib[1] if eje == 1 else ib[2]) + c * ib[0]
    return abs(s_arriba) + abs(s_abajo)


def perimetro(p):
    return sum(math.dist(p[k], p[(k + 1) % len(p)]) for k in range(len(p)))


def propiedades(p):
    a, sy, sz, iyy, izz, iyz = integrales(p)
    yg, zg = sz / a, sy / a
    return dict(A=a, yg=yg, zg=zg, Iy=iyy - a * zg * zg, Iz=izz - a * yg * yg,
                Iyz=iyz - a * yg * zg, Wply=modulo_plastico(p, 1), Wplz=modulo_plastico(p, 0),
                per=perimetro(p), ymin=min(q[0] for q in p), ymax=max(q[0] for q in p),
                zmin=min(q[1] for q in p), zmax=max(q[1] for q in p))


# --------------------------------------------------------------------------------------------
# St Venant torsion constant of an outline (opening comment). A grid coordinate along an axis of
# symmetry is (i + 1/2) step, i = -n .. n - 1, so that the nodes come in mirrored pairs and the
# node beyond the axis is the mirror of one on this side; along another axis the grid starts at an
# irrational fraction of the step from the outline's edge, so that no grid line runs along a face.

def cortes(p, eje, c):
    """Sorted abscissae where the line {coordinate `eje` = c} crosses the closed outline p (an
    edge counts from its lower end up to, not including, its upper one)."""
    otro = 1 - eje
    r = []
    n = len(p)
    for k in range(n):
        a, b = p[k], p[(k + 1) % n]
        if (a[eje] <= c) != (b[eje] <= c):
            t = (c - a[eje]) / (b[eje] - a[eje])
            r.append(a[otro] + t * (b[otro] - a[otro]))
    r.sort()
    return r


def lineas_rejilla(lo, hi, paso, simetrica):
    """Grid coordinates along one axis, the index of a line's mirror across the axis (None when it
    is no axis of symmetry) and the index of the first line on this side of it."""
    if simetrica:
        n = int(max(abs(lo), abs(hi)) / paso) + 2
        return [(i + 0.5) * paso for i in range(-n, n)], lambda k: 2 * n - 1 - k, n
    n = int((hi - lo) / paso) + 2
    return [lo + paso * (0.7071067811865476 / 2 + i) for i in range(n)], None, 0


def torsion_rejilla(p, paso, simetria_y, simetria_z, grueso):
    """2 x integral of phi on one grid of step `paso` (mm); simetria_y: the outline is symmetric
    about the z axis (y -> -y), simetria_z: about the y axis (z -> -z); grueso: the thickest wall
    (over-relaxation factor). None when a node falls on the outline (the caller moves the grid)."""
    ys = [q[0] for q in p]
    zs = [q[1] for q in p]
    gy, espejo_i, i0 = lineas_rejilla(min(ys), max(ys), paso, simetria_y)
    gz, espejo_j, j0 = lineas_rejilla(min(zs), max(zs), paso, simetria_z)
    filas = [cortes(p, 1, z) for z in gz]  # crossings (y) of each line z = gz[j]
    columnas = [cortes(p, 0, y) for y in gy]  # crossings (z) of each line y = gy[i]

    def tramo(cs, x):  # distances to the crossings before and after x, or None outside
        k = bisect.bisect_right(cs, x)
        return None if k % 2 == 0 else (x - cs[k - 1], cs[k] - x)

    # Unknowns: the nodes inside, on this side of the axes of symmetry.
    indice = {}
    nodos = []
    for j in range(j0, len(gz)):
        for i in range(i0, len(gy)):
            a = tramo(filas[j], gy[i])
            b = tramo(columnas[i], gz[j]) if a else None
            if b:
                if min(a + b) < 1e-6 * paso:
                    return None
                indice[(i, j)] = len(nodos)
                nodos.append((i, j, a + b))

    def incognita(i, j):  # None for a node that a crossing of its other line leaves outside
        if espejo_i and i < i0:
            i = espejo_i(i)
        if espejo_j and j < j0:
            j = espejo_j(j)
        return indice.get((i, j))

    # Shortley-Weller: phi = 0 where the grid line crosses the outline, at its distance.
    diagonal, vecinos = [], []
    for k, (i, j, (dw, de, ds, dn)) in enumerate(nodos):
        dw, de, ds, dn = (min(x, paso) for x in (dw, de, ds, dn))
        cy, cz = 2 / (dw + de), 2 / (ds + dn)
        diag = cy * (1 / dw + 1 / de) + cz * (1 / ds + 1 / dn)
        v = []
        for di, dj, dist, c in ((1, 0, de, cy), (-1, 0, dw, cy), (0, 1, dn, cz), (0, -1, ds, cz)):
            if dist >= paso:
                m = incognita(i + di, j + dj)
                if m is None:
                    continue
                if m == k:
                    diag -= c / dist
                else:
                    v.append((m, c / dist))
        diagonal.append(diag)
        vecinos.append(tuple(v))

    phi = [0.0] * len(nodos)
    w = 2 / (1 + math.pi * paso / (2.5 * grueso))
    for _ in range(20000):
        cambio = 0.0
        for k, v in enumerate(vecinos):
            s = 2.0
            for m, c in v:
                s += c * phi[m]
            d = s / diagonal[k] - phi[k]
            phi[k] += w * d
            if abs(d) > cambio:
                cambio = abs(d)
        if cambio < 1e-7 * max(phi):
            break

    def valor(i, j):
        m = incognita(i, j)
        return 0.0 if m is None else phi[m]

    # Trapezoidal rule along each line (phi = 0 at its crossings), then across the lines.
    integrales = []
    for j, z in enumerate(gz):
        f = 0.0
        cs = filas[j]
        for a, b in zip(cs[0::2], cs[1::2]):
            puntos = [(a, 0.0)]
            i = max(0, math.ceil((a - gy[0]) / paso))
            while i < len(gy) and gy[i] < b:
                if gy[i] > a:
                    puntos.append((gy[i], valor(i, j)))
                i += 1
            puntos.append((b, 0.0))
            f += sum((y1 - y0) * (f0 + f1) / 2 for (y0, f0), (y1, f1) in zip(puntos, puntos[1:]))
        integrales.append((z, f))
    integrales = [(min(zs), 0.0)] + [q for q in integrales if min(zs) < q[0] < max(zs)] \
        + [(max(zs), 0.0)]
    return 2 * sum((z1 - z0) * (f0 + f1) / 2
                   for (z0, f0), (z1, f1) in zip(integrales, integrales[1:]))


def constante_torsion(p, delgado, grueso, simetria_y=False, simetria_z=False):
    """It (mm4) of the outline p (mm): delgado, grueso the thinnest and thickest walls."""
    valores = []
    for divisiones in (DIVISIONES_TORSION, 2 * DIVISIONES_TORSION):
        paso = delgado / divisiones
        j = None
        for intento in range(10):
            j = torsion_rejilla(p, paso * (1 + 1e-3 * intento), simetria_y, simetria_z, grueso)
            if j is not None:
                break
        else:
            raise SystemExit("torsion: grid nodes keep falling on the outline")
        valores.append(j)
    return (4 * valores[1] - valores[0]) / 3


# --------------------------------------------------------------------------------------------
# Rows.

def cifra(v, sig=4):
    """Fixed notation with about `sig` significant digits (never an exponent)."""
    if v == 0:
        return "0"
    dec = max(0, sig - 1 - int(math.floor(math.log10(abs(v)))))
    return f"{v:.{dec}f}"


def dim(v):
    return f"{v:g}"


def masa(a_mm2):
    return a_mm2 * 1e-6 * DENSIDAD


def alabeo_canal(h, tw, tf, bp, t0, k):
    """(e, Iw) of a channel's mid-lines: web tw by h - tf, flanges of length bp whose thickness
    is t0 + k s at the distance s from the web's mid-line (opening comment)."""
    hp = h - tf
    t0_, t1_, t2_ = (t0 * bp ** (n + 1) / (n + 1) + k * bp ** (n + 2) / (n + 2) for n in (0, 1, 2))
    e = t1_ / (t0_ + tw * hp / 6)
    return e, e * e * tw * hp ** 3 / 12 + hp * hp / 2 * (e * e * t0_ - 2 * e * t1_ + t2_)


def fila_i(nombre, h, b, tw, tf, r, r2=0.0, tipo="I"):
    """29 values of an I, H or U profile: tipo "I", "IPN", "U" or "UPN"."""
    if tipo == "IPN":
        d = d_inclinado(h, tf, r, 0.14, tw / 2, b / 4)
        p = perfil_ipn(h, b, tw, r, d, r2)
        pt = perfil_ipn(h, b, tw, r, d, r2, PASOS_ARCO_TORSION)
        alas = (tf - 0.14 * b / 4, tf + 0.14 * b / 4)  # flange thickness at the tip and the axis
    elif tipo == "UPN":
        pendiente, y_tf = pendiente_upn(h), abscisa_tf_upn(h, b, tw)
        d = d_inclinado(h, tf, r, pendiente, tw, y_tf)
        p = perfil_upn(h, b, tw, r, d, r2)
        pt = perfil_upn(h, b, tw, r, d, r2, PASOS_ARCO_TORSION)
        alas = (tf - pendiente * (b - y_tf), tf + pendiente * (y_tf - tw))  # tip, web
    elif tipo == "U":
        d = h - 2 * tf - 2 * r
        p = perfil_u(h, b, tw, tf, r, d)
        pt = perfil_u(h, b, tw, tf, r, d, PASOS_ARCO_TORSION)
        alas = (tf, tf)
    else:
        d = h - 2 * tf - 2 * r
        p = perfil_i(h, b, tw, tf, r)
        pt = perfil_i(h, b, tw, tf, r, PASOS_ARCO_TORSION)
        alas = (tf, tf)
    q = propiedades(p)
    a = q["A"]
    g = masa(a)
    al = q["per"] / 1000
    canal = tipo in ("U", "UPN")
    avz = a - 2 * b * tf + ((tw + r) if canal else (tw + 2 * r)) * tf
    ss = tw + 2 * tf + (4 - 2 * math.sqrt(2)) * r
    it = constante_torsion(pt, min(tw, alas[0]), max(tw, alas[1]), simetria_y=not canal,
                           simetria_z=True)
    if canal:
        bp = b - tw / 2
        if tipo == "UPN":  # tf + pendiente (y_tf - y) at y = s + tw/2 from the back
            e, iw = alabeo_canal(h, tw, tf, bp, tf + pendiente * (y_tf - tw / 2), -pendiente)
        else:
            e, iw = alabeo_canal(h, tw, tf, bp, tf, 0.0)
        ys = q["yg"]
        ym = ys - tw / 2 + e
        welz = q["Iz"] / (b - ys)
    else:
        if tipo == "IPN":  # thickness tf + 0.14 (b/4 - |y|) across the flange
            t0 = tf + 0.14 * b / 4
            i_ala = 2 * (t0 * (b / 2) ** 3 / 3 - 0.14 * (b / 2) ** 4 / 4)
        else:
            i_ala = tf * b ** 3 / 12
        iw = i_ala * (h - tf) ** 2 / 2
        ys = ym = 0.0
        welz = q["Iz"] / (b / 2)
    valores = [
        cifra(g), dim(h), dim(b), dim(tw), dim(tf), dim(r), dim(r2), cifra(a / 100),
        cifra(h - 2 * tf), cifra(d), "-", "-", "-", cifra(al), cifra(al / g * 1000),
        cifra(q["Iy"] / 1e4), cifra(q["Iy"] / (h / 2) / 1e3), cifra(q["Wply"] / 1e3),
        cifra(math.sqrt(q["Iy"] / a) / 10), cifra(avz / 100),
        cifra(q["Iz"] / 1e4), cifra(welz / 1e3), cifra(q["Wplz"] / 1e3),
        cifra(math.sqrt(q["Iz"] / a) / 10), cifra(ss), cifra(it / 1e4), cifra(iw / 1e9),
        cifra(ys), cifra(ym)]
    assert len(valores) == 29
    return nombre, valores, g


def fila_l(nombre, h, b, t, r1, r2):
    """37 values of an angle (leg h along z, leg b along y)."""
    p = perfil_l(h, b, t, r1, r2)
    q = propiedades(p)
    a, iy, iz, iyz = q["A"], q["Iy"], q["Iz"], q["Iyz"]
    g = masa(a)
    al = q["per"] / 1000
    zs, ys = -q["zg"], q["yg"]  # from the backs of the legs
    # Principal axes: u the major one, at angle th from the y axis.
    medio = (iy + iz) / 2
    radio = math.hypot((iy - iz) / 2, iyz)
    iu, iv = medio + radio, medio - radio
    th = 0.5 * math.atan2(-2 * iyz, iy - iz)  # angle of the u axis from y
    cu, su = math.cos(th), math.sin(th)

    def coord(y, z):  # (along u, along v) of a point, from the centroid
        dy, dz = y - q["yg"], z - q["zg"]
        return dy * cu + dz * su, -dy * su + dz * cu

    talon, punta_h, punta_b = coord(0.0, 0.0), coord(0.0, -h), coord(b, 0.0)
    v = abs(talon[0])
    u1, u2 = abs(punta_h[1]), abs(punta_b[1])
    tg = abs(math.tan(th))
    tg = min(tg, 1 / tg) if tg > 0 else 0.0
    if abs(h - b) < 1e-9:
        tg = 1.0
    it = (h + b - t) * t ** 3 / 3
    valores = [
        cifra(g), dim(h), dim(b), dim(t), dim(r1), dim(r2), cifra(a / 100), cifra(zs / 10),
        cifra(ys / 10), cifra(v / 10), "0", cifra(u1 / 10), cifra(u2 / 10), cifra(al),
        cifra(al / g * 1000), cifra(iy / 1e4), cifra(iy / (h - zs) / 1e3),
        cifra(q["Wply"] / 1e3), cifra(math.sqrt(iy / a) / 10), cifra(h * t / 100),
        cifra(iz / 1e4), cifra(iz / (b - ys) / 1e3), cifra(q["Wplz"] / 1e3),
        cifra(math.sqrt(iz / a) / 10), cifra(iu / 1e4), cifra(iv / 1e4),
        cifra(math.sqrt(iu / a) / 10), cifra(math.sqrt(iv / a) / 10), cifra(tg, 3),
        "-", "-", "-", "-", "-", "-", "-", "-"]
    assert len(valores) == 37
    return nombre, valores, g


# --------------------------------------------------------------------------------------------
# Nominal dimensions (mm), every size of each series in order.

# h, b, tw, tf, r (parallel flanges).
IPE = [("IPE 80", 80, 46, 3.8, 5.2, 5), ("IPE 100", 100, 55, 4.1, 5.7, 7),
       ("IPE 120", 120, 64, 4.4, 6.3, 7), ("IPE 140", 140, 73, 4.7, 6.9, 7),
       ("IPE 160", 160, 82, 5.0, 7.4, 9), ("IPE 180", 180, 91, 5.3, 8.0, 9),
       ("IPE 200", 200, 100, 5.6, 8.5, 12), ("IPE 220", 220, 110, 5.9, 9.2, 12),
       ("IPE 240", 240, 120, 6.2, 9.8, 15), ("IPE 270", 270, 135, 6.6, 10.2, 15),
       ("IPE 300", 300, 150, 7.1, 10.7, 15), ("IPE 330", 330, 160, 7.5, 11.5, 18),
       ("IPE 360", 360, 170, 8.0, 12.7, 18), ("IPE 400", 400, 180, 8.6, 13.5, 21),
       ("IPE 450", 450, 190, 9.4, 14.6, 21), ("IPE 500", 500, 200, 10.2, 16.0, 21),
       ("IPE 550", 550, 210, 11.1, 17.2, 24), ("IPE 600", 600, 220, 12.0, 19.0, 24),
       ("IPE 750x137", 753, 263, 11.5, 17.0, 17), ("IPE 750x147", 753, 265, 13.2, 17.0, 17),
       ("IPE 750x173", 762, 267, 14.4, 21.6, 17), ("IPE 750x196", 770, 268, 15.6, 25.4, 17)]
HE = [("HE 100 A", 96, 100, 5.0, 8.0, 12), ("HE 120 A", 114, 120, 5.0, 8.0, 12),
      ("HE 140 A", 133, 140, 5.5, 8.5, 12), ("HE 160 A", 152, 160, 6.0, 9.0, 15),
      ("HE 180 A", 171, 180, 6.0, 9.5, 15), ("HE 200 A", 190, 200, 6.5, 10.0, 18),
      ("HE 220 A", 210, 220, 7.0, 11.0, 18), ("HE 240 A", 230, 240, 7.5, 12.0, 21),
      ("HE 260 A", 250, 260, 7.5, 12.5, 24), ("HE 280 A", 270, 280, 8.0, 13.0, 24),
      ("HE 300 A", 290, 300, 8.5, 14.0, 27), ("HE 320 A", 310, 300, 9.0, 15.5, 27),
      ("HE 340 A", 330, 300, 9.5, 16.5, 27), ("HE 360 A", 350, 300, 10.0, 17.5, 27),
      ("HE 400 A", 390, 300, 11.0, 19.0, 27), ("HE 450 A", 440, 300, 11.5, 21.0, 27),
      ("HE 500 A", 490, 300, 12.0, 23.0, 27), ("HE 550 A", 540, 300, 12.5, 24.0, 27),
      ("HE 600 A", 590, 300, 13.0, 25.0, 27), ("HE 650 A", 640, 300, 13.5, 26.0, 27),
      ("HE 700 A", 690, 300, 14.5, 27.0, 27), ("HE 800 A", 790, 300, 15.0, 28.0, 30),
      ("HE 900 A", 890, 300, 16.0, 30.0, 30), ("HE 1000 A", 990, 300, 16.5, 31.0, 30),
      ("HE 100 B", 100, 100, 6.0, 10.0, 12), ("HE 120 B", 120, 120, 6.5, 11.0, 12),
      ("HE 140 B", 140, 140, 7.0, 12.0, 12), ("HE 160 B", 160, 160, 8.0, 13.0, 15),
      ("HE 180 B", 180, 180, 8.5, 14.0, 15), ("HE 200 B", 200, 200, 9.0, 15.0, 18),
      ("HE 220 B", 220, 220, 9.5, 16.0, 18), ("HE 240 B", 240, 240, 10.0, 17.0, 21),
      ("HE 260 B", 260, 260, 10.0, 17.5, 24), ("HE 280 B", 280, 280, 10.5, 18.0, 24),
      ("HE 300 B", 300, 300, 11.0, 19.0, 27), ("HE 320 B", 320, 300, 11.5, 20.5, 27),
      ("HE 340 B", 340, 300, 12.0, 21.5, 27), ("HE 360 B", 360, 300, 12.5, 22.5, 27),
      ("HE 400 B", 400, 300, 13.5, 24.0, 27), ("HE 450 B", 450, 300, 14.0, 26.0, 27),
      ("HE 500 B", 500, 300, 14.5, 28.0, 27), ("HE 550 B", 550, 300, 15.0, 29.0, 27),
      ("HE 600 B", 600, 300, 15.5, 30.0, 27), ("HE 650 B", 650, 300, 16.0, 31.0, 27),
      ("HE 700 B", 700, 300, 17.0, 32.0, 27), ("HE 800 B", 800, 300, 17.5, 33.0, 30),
      ("HE 900 B", 900, 300, 18.5, 35.0, 30), ("HE 1000 B", 1000, 300, 19.0, 36.0, 30),
      ("HE 100 M", 120, 106, 12.0, 20.0, 12), ("HE 120 M", 140, 126, 12.5, 21.0, 12),
      ("HE 140 M", 160, 146, 13.0, 22.0, 12), ("HE 160 M", 180, 166, 14.0, 23.0, 15),
      ("HE 180 M", 200, 186, 14.5, 24.0, 15), ("HE 200 M", 220, 206, 15.0, 25.0, 18),
      ("HE 220 M", 240, 226, 15.5, 26.0, 18), ("HE 240 M", 270, 248, 18.0, 32.0, 21),
      ("HE 260 M", 290, 268, 18.0, 32.5, 24), ("HE 280 M", 310, 288, 18.5, 33.0, 24),
      ("HE 300 M", 340, 310, 21.0, 39.0, 27), ("HE 320 M", 359, 309, 21.0, 40.0, 27),
      ("HE 340 M", 377, 309, 21.0, 40.0, 27), ("HE 360 M", 395, 308, 21.0, 40.0, 27),
      ("HE 400 M", 432, 307, 21.0, 40.0, 27), ("HE 450 M", 478, 307, 21.0, 40.0, 27),
      ("HE 500 M", 524, 306, 21.0, 40.0, 27), ("HE 550 M", 572, 306, 21.0, 40.0, 27),
      ("HE 600 M", 620, 305, 21.0, 40.0, 27), ("HE 650 M", 668, 305, 21.0, 40.0, 27),
      ("HE 700 M", 716, 304, 21.0, 40.0, 27), ("HE 800 M", 814, 303, 21.0, 40.0, 30),
      ("HE 900 M", 910, 302, 21.0, 40.0, 30), ("HE 1000 M", 1008, 302, 21.0, 40.0, 30)]
HD = [("HD 260x54.1", 244, 260, 6.5, 9.5, 24), ("HD 260x68.2", 250, 260, 7.5, 12.5, 24),
      ("HD 260x93.0", 260, 260, 10.0, 17.5, 24), ("HD 260x114", 268, 262, 12.5, 21.5, 24),
      ("HD 260x142", 278, 265, 15.5, 26.5, 24), ("HD 260x172", 290, 268, 18.0, 32.5, 24),
      ("HD 320x74.2", 301, 300, 8.0, 11.0, 27), ("HD 320x97.6", 310, 300, 9.0, 15.5, 27),
      ("HD 320x127", 320, 300, 11.5, 20.5, 27), ("HD 320x158", 330, 303, 14.5, 25.5, 27),
      ("HD 320x198", 343, 306, 18.0, 32.0, 27), ("HD 320x245", 359, 309, 21.0, 40.0, 27),
      ("HD 320x300", 375, 313, 27.0, 48.0, 27),
      ("HD 360x134", 356, 369, 11.2, 18.0, 15), ("HD 360x147", 360, 370, 12.3, 19.8, 15),
      ("HD 360x162", 364, 371, 13.3, 21.8, 15), ("HD 360x179", 368, 373, 15.0, 23.9, 15),
      ("HD 360x196", 372, 374, 16.4, 26.2, 15),
      ("HD 400x187", 368, 391, 15.0, 24.0, 15), ("HD 400x216", 375, 394, 17.3, 27.7, 15),
      ("HD 400x237", 380, 395, 18.9, 30.2, 15), ("HD 400x262", 387, 398, 21.1, 33.3, 15),
      ("HD 400x287", 393, 399, 22.6, 36.6, 15), ("HD 400x314", 399, 401, 24.9, 39.6, 15),
      ("HD 400x347", 407, 404, 27.2, 43.7, 15), ("HD 400x382", 416, 406, 29.8, 48.0, 15),
      ("HD 400x421", 425, 409, 32.8, 52.6, 15), ("HD 400x463", 435, 412, 35.8, 57.4, 15),
      ("HD 400x509", 446, 416, 39.1, 62.7, 15), ("HD 400x551", 455, 418, 42.0, 67.6, 15),
      ("HD 400x592", 465, 421, 45.0, 72.3, 15), ("HD 400x634", 474, 424, 47.6, 77.1, 15),
      ("HD 400x677", 483, 428, 51.2, 81.5, 15), ("HD 400x744", 498, 432, 55.6, 88.9, 15),
      ("HD 400x818", 514, 437, 60.5, 97.0, 15), ("HD 400x900", 531, 442, 65.9, 106.0, 15),
      ("HD 400x990", 550, 448, 71.9, 115.0, 15), ("HD 400x1086", 569, 454, 78.0, 125.0, 15)]
UC = [("UC 152x152x23", 152.4, 152.2, 5.8, 6.8, 7.6),
      ("UC 152x152x30", 157.6, 152.9, 6.5, 9.4, 7.6),
      ("UC 152x152x37", 161.8, 154.4, 8.0, 11.5, 7.6),
      ("UC 152x152x44", 166.0, 155.9, 9.5, 13.6, 7.6),
      ("UC 152x152x51", 170.2, 157.4, 11.0, 15.7, 7.6),
      ("UC 203x203x46", 203.2, 203.6, 7.2, 11.0, 10.2),
      ("UC 203x203x52", 206.2, 204.3, 7.9, 12.5, 10.2),
      ("UC 203x203x60", 209.6, 205.8, 9.4, 14.2, 10.2),
      ("UC 203x203x71", 215.8, 206.4, 10.0, 17.3, 10.2),
      ("UC 203x203x86", 222.2, 209.1, 12.7, 20.5, 10.2),
      ("UC 203x203x100", 228.6, 210.3, 14.5, 23.7, 10.2),
      ("UC 203x203x113", 235.0, 212.1, 16.3, 26.9, 10.2),
      ("UC 203x203x127", 241.4, 213.9, 18.1, 30.1, 10.2),
      ("UC 254x254x73", 254.1, 254.6, 8.6, 14.2, 12.7),
      ("UC 254x254x89", 260.3, 256.3, 10.3, 17.3, 12.7),
      ("UC 254x254x107", 266.7, 258.8, 12.8, 20.5, 12.7),
      ("UC 254x254x132", 276.3, 261.3, 15.3, 25.3, 12.7),
      ("UC 254x254x167", 289.1, 265.2, 19.2, 31.7, 12.7),
      ("UC 305x305x97", 307.9, 305.3, 9.9, 15.4, 15.2),
      ("UC 305x305x118", 314.5, 307.4, 12.0, 18.7, 15.2),
      ("UC 305x305x137", 320.5, 308.7, 13.8, 21.7, 15.2),
      ("UC 305x305x158", 327.1, 310.6, 15.8, 25.0, 15.2),
      ("UC 305x305x198", 339.9, 314.5, 19.1, 31.4, 15.2),
      ("UC 305x305x240", 352.5, 318.4, 23.0, 37.7, 15.2),
      ("UC 305x305x283", 365.3, 322.2, 26.8, 44.1, 15.2),
      ("UC 356x368x129", 355.6, 368.6, 10.4, 17.5, 15.2),
      ("UC 356x368x153", 362.0, 370.5, 12.3, 20.7, 15.2),
      ("UC 356x368x177", 368.2, 372.6, 14.4, 23.8, 15.2),
      ("UC 356x368x202", 374.6, 374.7, 16.5, 27.0, 15.2),
      ("UC 356x406x235", 381.0, 394.8, 18.4, 30.2, 15.2),
      ("UC 356x406x287", 393.6, 399.0, 22.6, 36.5, 15.2),
      ("UC 356x406x340", 406.4, 403.0, 26.6, 42.9, 15.2),
      ("UC 356x406x393", 419.0, 407.0, 30.6, 49.2, 15.2),
      ("UC 356x406x467", 436.6, 412.2, 35.8, 58.0, 15.2),
      ("UC 356x406x551", 455.6, 418.5, 42.1, 67.5, 15.2),
      ("UC 356x406x634", 474.6, 424.0, 47.6, 77.0, 15.2)]
# HP: the HP 305 and HP 360 are the BS 4-1 bearing piles (UBP 305x305, 356x368). Not here: the
# HP 305x180, HP 360x84 and HP 360x180 that some mills roll besides, whose dimensions were not at
# hand.
HP = [("HP 200x43", 200, 205, 9.0, 9.0, 10), ("HP 200x53", 204, 207, 11.3, 11.3, 10),
      ("HP 220x57", 210, 224.5, 11.0, 11.0, 18),
      ("HP 260x75", 249, 265, 12.0, 12.0, 24), ("HP 260x87", 253, 267, 14.0, 14.0, 24),
      ("HP 305x79", 299.3, 306.4, 11.0, 11.1, 15.2), ("HP 305x88", 301.7, 307.8, 12.4, 12.3, 15.2),
      ("HP 305x95", 303.7, 308.7, 13.3, 13.3, 15.2), ("HP 305x110", 307.9, 310.7, 15.3, 15.4, 15.2),
      ("HP 305x126", 312.3, 312.9, 17.5, 17.6, 15.2),
      ("HP 305x149", 318.5, 316.0, 20.6, 20.7, 15.2),
      ("HP 305x186", 328.3, 320.9, 25.5, 25.6, 15.2),
      ("HP 305x223", 337.9, 325.7, 30.3, 30.4, 15.2),
      ("HP 320x88", 303, 304, 12.0, 12.0, 27), ("HP 320x103", 307, 306, 14.0, 14.0, 27),
      ("HP 320x117", 311, 308, 16.0, 16.0, 27), ("HP 320x147", 319, 312, 20.0, 20.0, 27),
      ("HP 320x184", 329, 317, 25.0, 25.0, 27),
      ("HP 360x109", 346.4, 371.0, 12.9, 12.9, 15.2),
      ("HP 360x133", 352.0, 373.8, 15.6, 15.7, 15.2),
      ("HP 360x152", 356.4, 376.0, 17.8, 17.9, 15.2),
      ("HP 360x174", 361.4, 378.5, 20.3, 20.4, 15.2),
      ("HP 400x122", 348, 390, 14.0, 14.0, 15), ("HP 400x140", 352, 392, 16.0, 16.0, 15),
      ("HP 400x158", 356, 394, 18.0, 18.0, 15), ("HP 400x176", 360, 396, 20.0, 20.0, 15),
      ("HP 400x194", 364, 398, 22.0, 22.0, 15), ("HP 400x213", 368, 400, 24.0, 24.0, 15),
      ("HP 400x231", 372, 402, 26.0, 26.0, 15)]
# h, b, tw, tf, r1, r2 (tapered flanges).
IPN = [("IPN 80", 80, 42, 3.9, 5.9, 3.9, 2.3), ("IPN 100", 100, 50, 4.5, 6.8, 4.5, 2.7),
       ("IPN 120", 120, 58, 5.1, 7.7, 5.1, 3.1), ("IPN 140", 140, 66, 5.7, 8.6, 5.7, 3.4),
       ("IPN 160", 160, 74, 6.3, 9.5, 6.3, 3.8), ("IPN 180", 180, 82, 6.9, 10.4, 6.9, 4.1),
       ("IPN 200", 200, 90, 7.5, 11.3, 7.5, 4.5), ("IPN 220", 220, 98, 8.1, 12.2, 8.1, 4.9),
       ("IPN 240", 240, 106, 8.7, 13.1, 8.7, 5.2), ("IPN 260", 260, 113, 9.4, 14.1, 9.4, 5.6),
       ("IPN 280", 280, 119, 10.1, 15.2, 10.1, 6.1), ("IPN 300", 300, 125, 10.8, 16.2, 10.8, 6.5),
       ("IPN 320", 320, 131, 11.5, 17.3, 11.5, 6.9), ("IPN 340", 340, 137, 12.2, 18.3, 12.2, 7.3),
       ("IPN 360", 360, 143, 13.0, 19.5, 13.0, 7.8), ("IPN 380", 380, 149, 13.7, 20.5, 13.7, 8.2),
       ("IPN 400", 400, 155, 14.4, 21.6, 14.4, 8.6), ("IPN 425", 425, 163, 15.3, 23.0, 15.3, 9.2),
       ("IPN 450", 450, 170, 16.2, 24.3, 16.2, 9.7), ("IPN 475", 475, 178, 17.1, 25.6, 17.1, 10.3),
       ("IPN 500", 500, 185, 18.0, 27.0, 18.0, 10.8), ("IPN 550", 550, 200, 19.0, 30.0, 19.0, 11.9),
       ("IPN 600", 600, 215, 21.6, 32.4, 21.6, 13.0)]
UPN = [("UPN 50", 50, 38, 5.0, 7.0, 7.0, 3.5), ("UPN 65", 65, 42, 5.5, 7.5, 7.5, 4.0),
       ("UPN 80", 80, 45, 6.0, 8.0, 8.0, 4.0), ("UPN 100", 100, 50, 6.0, 8.5, 8.5, 4.5),
       ("UPN 120", 120, 55, 7.0, 9.0, 9.0, 4.5), ("UPN 140", 140, 60, 7.0, 10.0, 10.0, 5.0),
       ("UPN 160", 160, 65, 7.5, 10.5, 10.5, 5.5), ("UPN 180", 180, 70, 8.0, 11.0, 11.0, 5.5),
       ("UPN 200", 200, 75, 8.5, 11.5, 11.5, 6.0), ("UPN 220", 220, 80, 9.0, 12.5, 12.5, 6.5),
       ("UPN 240", 240, 85, 9.5, 13.0, 13.0, 6.5), ("UPN 260", 260, 90, 10.0, 14.0, 14.0, 7.0),
       ("UPN 280", 280, 95, 10.0, 15.0, 15.0, 7.5), ("UPN 300", 300, 100, 10.0, 16.0, 16.0, 8.0),
       ("UPN 320", 320, 100, 14.0, 17.5, 17.5, 8.75), ("UPN 350", 350, 100, 14.0, 16.0, 16.0, 8.0),
       ("UPN 380", 380, 102, 13.5, 16.0, 16.0, 8.0), ("UPN 400", 400, 110, 14.0, 18.0, 18.0, 9.0)]
# h, b, tw, tf, r (parallel flanges).
UPE = [("UPE 80", 80, 50, 4.0, 7.0, 10), ("UPE 100", 100, 55, 4.5, 7.5, 10),
       ("UPE 120", 120, 60, 5.0, 8.0, 12), ("UPE 140", 140, 65, 5.0, 9.0, 12),
       ("UPE 160", 160, 70, 5.5, 9.5, 12), ("UPE 180", 180, 75, 5.5, 10.5, 12),
       ("UPE 200", 200, 80, 6.0, 11.0, 13), ("UPE 220", 220, 85, 6.5, 12.0, 13),
       ("UPE 240", 240, 90, 7.0, 12.5, 15), ("UPE 270", 270, 95, 7.5, 13.5, 15),
       ("UPE 300", 300, 100, 9.5, 15.0, 15), ("UPE 330", 330, 105, 11.0, 16.0, 18),
       ("UPE 360", 360, 110, 12.0, 17.0, 18), ("UPE 400", 400, 115, 13.5, 18.0, 18)]
# h, b, t, r1, r2 (EN 10056-1).
L = [("L 20x20x3", 20, 20, 3, 3.5, 2), ("L 25x25x3", 25, 25, 3, 3.5, 2),
     ("L 25x25x4", 25, 25, 4, 3.5, 2), ("L 30x30x3", 30, 30, 3, 5, 2.5),
     ("L 30x30x4", 30, 30, 4, 5, 2.5), ("L 35x35x4", 35, 35, 4, 5, 2.5),
     ("L 40x40x4", 40, 40, 4, 6, 3), ("L 40x40x5", 40, 40, 5, 6, 3),
     ("L 45x45x4.5", 45, 45, 4.5, 7, 3.5), ("L 50x50x4", 50, 50, 4, 7, 3.5),
     ("L 50x50x5", 50, 50, 5, 7, 3.5), ("L 50x50x6", 50, 50, 6, 7, 3.5),
     ("L 60x60x5", 60, 60, 5, 8, 4), ("L 60x60x6", 60, 60, 6, 8, 4),
     ("L 60x60x8", 60, 60, 8, 8, 4), ("L 65x65x7", 65, 65, 7, 9, 4.5),
     ("L 70x70x6", 70, 70, 6, 9, 4.5), ("L 70x70x7", 70, 70, 7, 9, 4.5),
     ("L 75x75x6", 75, 75, 6, 9, 4.5), ("L 75x75x8", 75, 75, 8, 9, 4.5),
     ("L 80x80x8", 80, 80, 8, 10, 5), ("L 80x80x10", 80, 80, 10, 10, 5),
     ("L 90x90x7", 90, 90, 7, 11, 5.5), ("L 90x90x8", 90, 90, 8, 11, 5.5),
     ("L 90x90x9", 90, 90, 9, 11, 5.5), ("L 90x90x10", 90, 90, 10, 11, 5.5),
     ("L 100x100x8", 100, 100, 8, 12, 6), ("L 100x100x10", 100, 100, 10, 12, 6),
     ("L 100x100x12", 100, 100, 12, 12, 6), ("L 120x120x10", 120, 120, 10, 13, 6.5),
     ("L 120x120x12", 120, 120, 12, 13, 6.5), ("L 130x130x12", 130, 130, 12, 14, 7),
     ("L 150x150x10", 150, 150, 10, 16, 8), ("L 150x150x12", 150, 150, 12, 16, 8),
     ("L 150x150x15", 150, 150, 15, 16, 8), ("L 160x160x15", 160, 160, 15, 17, 8.5),
     ("L 180x180x16", 180, 180, 16, 18, 9), ("L 180x180x18", 180, 180, 18, 18, 9),
     ("L 200x200x16", 200, 200, 16, 18, 9), ("L 200x200x18", 200, 200, 18, 18, 9),
     ("L 200x200x20", 200, 200, 20, 18, 9), ("L 200x200x24", 200, 200, 24, 18, 9),
     ("L 250x250x28", 250, 250, 28, 18, 9), ("L 250x250x35", 250, 250, 35, 18, 9)]
LI = [("L 30x20x3", 30, 20, 3, 4, 2), ("L 30x20x4", 30, 20, 4, 4, 2),
      ("L 40x20x4", 40, 20, 4, 4, 2), ("L 40x25x4", 40, 25, 4, 4, 2),
      ("L 45x30x4", 45, 30, 4, 4.5, 2.25), ("L 50x30x5", 50, 30, 5, 5, 2.5),
      ("L 60x30x5", 60, 30, 5, 5, 2.5), ("L 60x40x5", 60, 40, 5, 6, 3),
      ("L 60x40x6", 60, 40, 6, 6, 3), ("L 65x50x5", 65, 50, 5, 6, 3),
      ("L 70x50x6", 70, 50, 6, 7, 3.5), ("L 75x50x6", 75, 50, 6, 7, 3.5),
      ("L 75x50x8", 75, 50, 8, 7, 3.5), ("L 80x40x6", 80, 40, 6, 7, 3.5),
      ("L 80x40x8", 80, 40, 8, 7, 3.5), ("L 80x60x7", 80, 60, 7, 8, 4),
      ("L 100x50x6", 100, 50, 6, 8, 4), ("L 100x50x8", 100, 50, 8, 8, 4),
      ("L 100x65x7", 100, 65, 7, 10, 5), ("L 100x65x8", 100, 65, 8, 10, 5),
      ("L 100x65x10", 100, 65, 10, 10, 5), ("L 100x75x8", 100, 75, 8, 10, 5),
      ("L 100x75x10", 100, 75, 10, 10, 5), ("L 100x75x12", 100, 75, 12, 10, 5),
      ("L 120x80x8", 120, 80, 8, 11, 5.5), ("L 120x80x10", 120, 80, 10, 11, 5.5),
      ("L 120x80x12", 120, 80, 12, 11, 5.5), ("L 125x75x8", 125, 75, 8, 11, 5.5),
      ("L 125x75x10", 125, 75, 10, 11, 5.5), ("L 125x75x12", 125, 75, 12, 11, 5.5),
      ("L 135x65x8", 135, 65, 8, 11, 5.5), ("L 135x65x10", 135, 65, 10, 11, 5.5),
      ("L 150x75x9", 150, 75, 9, 12, 6), ("L 150x75x10", 150, 75, 10, 12, 6),
      ("L 150x75x12", 150, 75, 12, 12, 6), ("L 150x75x15", 150, 75, 15, 12, 6),
      ("L 150x90x10", 150, 90, 10, 12, 6), ("L 150x90x12", 150, 90, 12, 12, 6),
      ("L 150x90x15", 150, 90, 15, 12, 6), ("L 150x100x10", 150, 100, 10, 12, 6),
      ("L 150x100x12", 150, 100, 12, 12, 6), ("L 200x100x10", 200, 100, 10, 15, 7.5),
      ("L 200x100x12", 200, 100, 12, 15, 7.5), ("L 200x100x15", 200, 100, 15, 15, 7.5),
      ("L 200x150x12", 200, 150, 12, 15, 7.5), ("L 200x150x15", 200, 150, 15, 15, 7.5)]

# file, block header, designation width N, rows (dimensions and kind), title of the columns.
COLUMNAS_I = ("G h b tw tf r r2 A hi d fi pmin pmax AL AG Iy Wel.y Wpl.y iy Avz Iz Wel.z "
              "Wpl.z iz Ss It Iw ys ym")
COLUMNAS_L = ("G h b t r1 r2 A zs ys v f u1 u2 AL AG Iy Wel.y Wpl.y iy Avz Iz Wel.z Wpl.z iz "
              "Iu Iv iu iv tg.alfa fi.z ez.min ez.max Az.net fi.y ey.min ey.max Ay.net")
SERIES = [
    ("HP.TXT", "[HP]", 17, HP, "I", COLUMNAS_I),
    ("IPE.TXT", "[IPE]", 15, IPE, "I", COLUMNAS_I),
    ("IPN.TXT", "[IPN]", 10, IPN, "IPN", COLUMNAS_I),
    ("UPE.TXT", "[UPE]", 17, UPE, "U", COLUMNAS_I),
    ("UPN.TXT", "[UPN]", 17, UPN, "UPN", COLUMNAS_I),
    ("HEB.TXT", "[HE-HL]", 15, HE, "I", COLUMNAS_I),
    ("HD.TXT", "[HD]", 17, HD, "I", COLUMNAS_I),
    ("UC.TXT", "[UC]", 20, UC, "I", COLUMNAS_I),
    ("L.TXT", "[L]", 22, L, "L", COLUMNAS_L),
    ("Li.TXT", "[Li]", 20, LI, "L", COLUMNAS_L),
]


def fila(dimensiones, tipo):
    return fila_l(*dimensiones) if tipo == "L" else fila_i(*dimensiones, tipo=tipo)


def comprueba_masa(nombre, g):
    """Designations that carry the mass (HD 320x97.6, UC 203x203x46, IPE 750x137) must agree
    with it."""
    ultima = nombre.split()[-1].split("x")
    if nombre.split()[0] in ("HD", "UC", "HP", "IPE") and len(ultima) >= 2:
        nominal = float(ultima[-1])
        if abs(g - nominal) > 0.02 * nominal:
            raise SystemExit(f"{nombre}: {g:.1f} kg/m from its dimensions")


def escribe(carpeta):
    """Writes every series file; the rows are worked out in parallel (the torsion constants)."""
    os.makedirs(carpeta, exist_ok=True)
    trabajos = [(f, tipo) for _, _, _, filas, tipo, _ in SERIES for f in filas]
    with ProcessPoolExecutor() as grupo:
        hechas = iter(list(grupo.map(fila, *zip(*trabajos))))
    for archivo, cabecera, ancho, dimensiones, _, columnas in SERIES:
        lineas = [f"Perfiles laminados {cabecera[1:-1]}: dimensiones nominales y propiedades "
                  "calculadas (genera_perfiles.py)",
                  "Columnas: designacion (" + str(ancho - 1) + " caracteres) " + columnas,
                  cabecera]
        for _ in dimensiones:
            nombre, valores, g = next(hechas)
            comprueba_masa(nombre, g)
            assert len(nombre) <= ancho - 1
            lineas.append(nombre.ljust(ancho - 1) + " " + " ".join(v.rjust(8) for v in valores))
        lineas.append("EOCab")
        with open(os.path.join(carpeta, archivo), "w", newline="") as f:
            f.write("".join(l + "\r\n" for l in lineas))
        print(f"{archivo}: {len(dimensiones)} perfiles")


def nombre_ih(nombre):
    """"IPE 300" -> "IPE300", "HE 300 B" -> "HEB300": the series, then the depth number."""
    partes = nombre.split()
    if partes[0] == "HE":
        return "HE" + partes[2] + partes[1]
    return partes[0] + partes[1]


def escribe_ih(ruta):
    """The profile table of the composite sections ("IH.PER"): IPE and HE (A, B and M), two lines
    a profile: the name, then b h tw (mm), the depth of the centroid below the top (cm, h/20) and
    the area (cm2). The reader takes the number after the name's first three characters as the
    depth, so the four IPE 750, told apart by their mass, are left out."""
    lineas = []
    for nombre, h, b, tw, tf, r in IPE + HE:
        if not nombre_ih(nombre)[3:].isdigit():
            continue
        a = propiedades(perfil_i(h, b, tw, tf, r))["A"] / 100
        lineas.append(nombre_ih(nombre))
        lineas.append(" ".join([dim(b), dim(h), dim(tw), dim(h / 20), cifra(a)]))
    with open(ruta, "w", newline="") as f:
        f.write("".join(l + "\r\n" for l in lineas))


if __name__ == "__main__":
    raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    escribe(sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, "data", "DatosPerfiles"))
    escribe_ih(sys.argv[2] if len(sys.argv) > 2 else os.path.join(raiz, "data", "IH.PER"))
