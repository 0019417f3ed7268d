#!/usr/bin/env python3
"""Writes the rolled-profile tables of the program folder (data/DatosPerfiles/*.TXT) and the
profile table of the composite sections (data/IH.PER).

    python3 section/herramientas/genera_perfiles.py [destination folder [IH.PER path]]

(defaults: data/DatosPerfiles and data/IH.PER beside this repository's section/ folder). Standard
library only.

Every row is computed here from its nominal dimensions (EN 10365 for I, H and U profiles,
EN 10056-1 for angles); nothing is copied from a maker's catalogue. The outline of each profile is
built as the section model builds it (root fillets r, toe fillets r2, tapered flanges), with its
arcs in fine steps, and integrated exactly: area, centroid, second moments, elastic and plastic
moduli (plastic neutral axis by equal areas). The remaining columns follow the usual catalogue
definitions:

  mass G = 7850 kg/m3 x A; AL = outline perimeter (m2/m); AG = AL / G (m2/t);
  hi = h - 2 tf; d = straight part of the web (tapered flanges: from the slope, tf being the
  thickness at b/4 from the tip of an IPN flange and at b/2 from the back of an UPN web);
  Avz (EN 1993-1-1 6.2.6(3)): I and H A - 2 b tf + (tw + 2 r) tf, channels A - 2 b tf + (tw + r) tf,
  angles h t;
  Ss (stiff bearing length) = tw + 2 tf + (4 - 2 sqrt 2) r;
  It: I and H, the rolled-section formula with its fillet term
      2/3 (b - 0.63 tf) tf^3 + 1/3 (h - 2 tf) tw^3 + 2 (tw/tf)(0.145 + 0.1 r/tf) D^4,
      D = ((r + tw/2)^2 + (r + tf)^2 - r^2) / (2 r + tf);
      channels 1/3 (2 (b - 0.63 tf) tf^3 + (h - 2 tf) tw^3); angles 1/3 (h + b - t) t^3;
  Iw: I and H tf b^3 (h - tf)^2 / 24; channels tf b'^3 h'^2 (3 b' tf + 2 h' tw) /
      (12 (6 b' tf + h' tw)) with b' = b - tw/2, h' = h - tf;
  channels: ys = distance from the back of the web to the centroid, ym = distance from the
  centroid to the shear centre (thin-walled, e = 3 b'^2 tf / (6 b' tf + h' tw) from the web's
  mid-line).
  Angles (heel at the origin, leg b along y, leg h along z): zs, ys = distances of the centroid
  from the backs of the legs; u-u the major and v-v the minor principal axis; v = distance from
  the v-v axis to the heel; u1, u2 = distances from the u-u axis to the tip of the leg h and of the
  leg b; tg alfa = tangent of the angle between the principal axes and the legs (1 for equal legs).

Bolt data (hole diameter, gauges, net areas) is not part of the dimension standards: those columns
hold "-" (read as 0, or as text), and the angles' "f" column holds 0.

Units of the columns: mm, cm2, cm3, cm4, cm; Iw in 10^3 cm6; angles' zs, ys, v, u1, u2 in cm.
"""

import math
import os
import sys

DENSIDAD = 7850.0  # kg/m3
PASOS_ARCO = 400   # steps of every fillet arc of the outlines


# --------------------------------------------------------------------------------------------
# Outlines (mm, y horizontal, z upwards), built as the section model builds them.

def arco(yc, zc, r, a0, a1):
    return [(yc + r * math.cos(a0 + (a1 - a0) * k / PASOS_ARCO),
             zc + r * math.sin(a0 + (a1 - a0) * k / PASOS_ARCO)) for k in range(PASOS_ARCO + 1)]


def espejo_y(p):
    return [(-y, z) for y, z in p]


def espejo_z(p):
    return [(y, -z) for y, z in p]


def perfil_i(h, b, tw, tf, r):
    yr, zi = tw / 2 + r, h / 2 - tf
    lado = [(b / 2, zi)] + arco(yr, zi - r, r, math.pi / 2, math.pi) \
        + arco(yr, -(zi - r), r, math.pi, 3 * math.pi / 2) + [(b / 2, -zi)]
    return lado + [(b / 2, -h / 2), (-b / 2, -h / 2)] + espejo_z(espejo_y(lado)) \
        + [(-b / 2, h / 2), (b / 2, h / 2)]


def ala_inclinada(h, y_alma, y_punta, r1, d, r2, s):
    """Lower half of a tapered flange, from the web face at (y_alma, -d/2) to the bottom edge."""
    alfa = math.atan(s)
    barrido = math.pi / 2 - alfa
    p = arco(y_alma + r1, -d / 2, r1, math.pi, math.pi + barrido)
    ye, ze = p[-1]
    yc = y_punta - r2
    zc = ze - s * (yc - ye) - r2 * math.sqrt(1 + s * s)
    p += arco(yc, zc, r2, math.pi / 2 - alfa, 0.0)
    p += [(y_punta, -h / 2), (y_alma + r1 * (1 - math.cos(barrido)), -h / 2)]
    return p


def d_inclinado(h, tf, r1, s, y_alma, y_tf):
    """Straight web depth of a tapered flange whose thickness is tf at the abscissa y_tf."""
    alfa = math.atan(s)
    ye = y_alma + r1 * (1 - math.sin(alfa))
    return h - 2 * tf - 2 * r1 * math.cos(alfa) - 2 * s * (y_tf - ye)


def perfil_ipn(h, b, tw, r1, d, r2):
    c = ala_inclinada(h, tw / 2, b / 2, r1, d, r2, 0.14)
    return c + list(reversed(espejo_y(c))) + espejo_z(espejo_y(c)) + list(reversed(espejo_z(c)))


def perfil_u(h, b, tw, tf, r, d):
    mitad = arco(tw + r, -d / 2, r, math.pi, 3 * math.pi / 2) \
        + [(b, -(h / 2 - tf)), (b, -h / 2), (0.0, -h / 2), (0.0, -d / 2)]
    return [(tw, d / 2)] + mitad + list(reversed(espejo_z(mitad)))


def pendiente_upn(h):
    return 0.08 if h <= 300 else 0.05


def perfil_upn(h, b, tw, r1, d, r2):
    mitad = ala_inclinada(h, tw, b, r1, d, r2, pendiente_upn(h)) + [(0.0, -h / 2)]
    return [(tw, d / 2)] + mitad + list(reversed(espejo_z(mitad)))


def perfil_l(h, b, t, r1, r2):
    p = [(0.0, 0.0), (b, 0.0)]
    p += arco(b - r2, -t + r2, r2, 0.0, -math.pi / 2)
    p += arco(t + r1, -t - r1, r1, math.pi / 2, math.pi)
    p += arco(t - r2, -h + r2, r2, 0.0, -math.pi / 2)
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


def fila_i(nombre, h, b, tw, tf, r, r2=0.0, tipo="I"):
    """29 values of an I, H or U profile: tipo "I", "IPN", "U" or "UPN"."""
    if tipo == "IPN":
        d = d_inclinado(h, tf, r, 0.14, tw / 2, b / 4)
        p = perfil_ipn(h, b, tw, r, d, r2)
    elif tipo == "UPN":
        d = d_inclinado(h, tf, r, pendiente_upn(h), tw, b / 2)
        p = perfil_upn(h, b, tw, r, d, r2)
    elif tipo == "U":
        d = h - 2 * tf - 2 * r
        p = perfil_u(h, b, tw, tf, r, d)
    else:
        d = h - 2 * tf - 2 * r
        p = perfil_i(h, b, tw, tf, r)
    q = propiedades(p)
    a = q["A"]
    g = masa(a)
    al = q["per"] / 1000
    canal = tipo in ("U", "UPN")
    avz = a - 2 * b * tf + ((tw + r) if canal else (tw + 2 * r)) * tf
    ss = tw + 2 * tf + (4 - 2 * math.sqrt(2)) * r
    if canal:
        it = (2 * (b - 0.63 * tf) * tf ** 3 + (h - 2 * tf) * tw ** 3) / 3
        bp, hp = b - tw / 2, h - tf
        iw = tf * bp ** 3 * hp ** 2 * (3 * bp * tf + 2 * hp * tw) / (12 * (6 * bp * tf + hp * tw))
        e = 3 * bp * bp * tf / (6 * bp * tf + hp * tw)
        ys = q["yg"]
        ym = ys - tw / 2 + e
        welz = q["Iz"] / (b - ys)
    else:
        dd = ((r + tw / 2) ** 2 + (r + tf) ** 2 - r * r) / (2 * r + tf)
        it = 2 / 3 * (b - 0.63 * tf) * tf ** 3 + (h - 2 * tf) * tw ** 3 / 3 \
            + 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * dd ** 4
        iw = tf * b ** 3 * (h - tf) ** 2 / 24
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
# Nominal dimensions (mm).

# h, b, tw, tf, r (EN 10365).
IPE = [("IPE 80", 80, 46, 3.8, 5.2, 5), ("IPE 100", 100, 55, 4.1, 5.7, 7),
       ("IPE 140", 140, 73, 4.7, 6.9, 7), ("IPE 200", 200, 100, 5.6, 8.5, 12),
       ("IPE 240", 240, 120, 6.2, 9.8, 15), ("IPE 300", 300, 150, 7.1, 10.7, 15),
       ("IPE 360", 360, 170, 8.0, 12.7, 18), ("IPE 400", 400, 180, 8.6, 13.5, 21),
       ("IPE 500", 500, 200, 10.2, 16.0, 21), ("IPE 600", 600, 220, 12.0, 19.0, 24)]
HE = [("HE 100 A", 96, 100, 5.0, 8.0, 12), ("HE 200 A", 190, 200, 6.5, 10.0, 18),
      ("HE 300 A", 290, 300, 8.5, 14.0, 27), ("HE 400 A", 390, 300, 11.0, 19.0, 27),
      ("HE 100 B", 100, 100, 6.0, 10.0, 12), ("HE 140 B", 140, 140, 7.0, 12.0, 12),
      ("HE 200 B", 200, 200, 9.0, 15.0, 18), ("HE 240 B", 240, 240, 10.0, 17.0, 21),
      ("HE 300 B", 300, 300, 11.0, 19.0, 27), ("HE 400 B", 400, 300, 13.5, 24.0, 27),
      ("HE 500 B", 500, 300, 14.5, 28.0, 27), ("HE 600 B", 600, 300, 15.5, 30.0, 27),
      ("HE 800 B", 800, 300, 17.5, 33.0, 30), ("HE 1000 B", 1000, 300, 19.0, 36.0, 30)]
HD = [("HD 260x54.1", 244, 260, 6.5, 9.5, 24), ("HD 260x68.2", 250, 260, 7.5, 12.5, 24),
      ("HD 260x93.0", 260, 260, 10.0, 17.5, 24), ("HD 320x74.2", 301, 300, 8.0, 11.0, 27),
      ("HD 320x97.6", 310, 300, 9.0, 15.5, 27), ("HD 320x127", 320, 300, 11.5, 20.5, 27),
      ("HD 320x245", 359, 309, 21.0, 40.0, 27)]
UC = [("UC 152x152x23", 152.4, 152.2, 5.8, 6.8, 7.6),
      ("UC 152x152x37", 161.8, 154.4, 8.0, 11.5, 7.6),
      ("UC 203x203x46", 203.2, 203.6, 7.2, 11.0, 10.2),
      ("UC 203x203x60", 209.6, 205.8, 9.4, 14.2, 10.2),
      ("UC 254x254x73", 254.1, 254.6, 8.6, 14.2, 12.7),
      ("UC 254x254x107", 266.7, 258.8, 12.8, 20.5, 12.7),
      ("UC 305x305x97", 307.9, 305.3, 9.9, 15.4, 15.2),
      ("UC 305x305x137", 320.5, 308.7, 13.8, 21.7, 15.2)]
HP = [("HP 200x43", 200, 205, 9.0, 9.0, 10), ("HP 220x57", 210, 224.5, 11.0, 11.0, 18),
      ("HP 260x75", 249, 265, 12.0, 12.0, 24), ("HP 305x88", 301.7, 307.8, 12.4, 12.3, 15.2),
      ("HP 320x88", 303, 304, 12.0, 12.0, 27), ("HP 360x109", 346.4, 371, 12.9, 12.9, 15.2)]
# h, b, tw, tf, r1, r2 (tapered flanges).
IPN = [("IPN 80", 80, 42, 3.9, 5.9, 3.9, 2.3), ("IPN 100", 100, 50, 4.5, 6.8, 4.5, 2.7),
       ("IPN 140", 140, 66, 5.7, 8.6, 5.7, 3.4), ("IPN 200", 200, 90, 7.5, 11.3, 7.5, 4.5),
       ("IPN 240", 240, 106, 8.7, 13.1, 8.7, 5.2), ("IPN 300", 300, 125, 10.8, 16.2, 10.8, 6.5),
       ("IPN 360", 360, 143, 13.0, 19.5, 13.0, 7.8), ("IPN 400", 400, 155, 14.4, 21.6, 14.4, 8.6),
       ("IPN 500", 500, 185, 18.0, 27.0, 18.0, 10.8)]
UPN = [("UPN 80", 80, 45, 6.0, 8.0, 8.0, 4.0), ("UPN 100", 100, 50, 6.0, 8.5, 8.5, 4.5),
       ("UPN 140", 140, 60, 7.0, 10.0, 10.0, 5.0), ("UPN 200", 200, 75, 8.5, 11.5, 11.5, 6.0),
       ("UPN 240", 240, 85, 9.5, 13.0, 13.0, 6.5), ("UPN 300", 300, 100, 10.0, 16.0, 16.0, 8.0),
       ("UPN 320", 320, 100, 14.0, 17.5, 17.5, 8.75), ("UPN 400", 400, 110, 14.0, 18.0, 18.0, 9.0)]
# h, b, tw, tf, r (parallel flanges).
UPE = [("UPE 80", 80, 50, 4.0, 7.0, 10), ("UPE 100", 100, 55, 4.5, 7.5, 10),
       ("UPE 140", 140, 65, 5.0, 9.0, 12), ("UPE 200", 200, 80, 6.0, 11.0, 13),
       ("UPE 240", 240, 90, 7.0, 12.5, 15), ("UPE 300", 300, 100, 9.5, 15.0, 15),
       ("UPE 360", 360, 110, 12.0, 17.0, 18), ("UPE 400", 400, 115, 13.5, 18.0, 18)]
# h, b, t, r1, r2 (EN 10056-1).
L = [("L 40x40x4", 40, 40, 4, 6, 3), ("L 50x50x5", 50, 50, 5, 7, 3.5),
     ("L 60x60x6", 60, 60, 6, 8, 4), ("L 70x70x7", 70, 70, 7, 9, 4.5),
     ("L 80x80x8", 80, 80, 8, 10, 5), ("L 100x100x10", 100, 100, 10, 12, 6),
     ("L 120x120x12", 120, 120, 12, 13, 6.5), ("L 150x150x15", 150, 150, 15, 16, 8),
     ("L 200x200x20", 200, 200, 20, 18, 9)]
LI = [("L 60x40x6", 60, 40, 6, 6, 3), ("L 75x50x7", 75, 50, 7, 7, 3.5),
      ("L 100x50x8", 100, 50, 8, 9, 4.5), ("L 100x75x10", 100, 75, 10, 10, 5),
      ("L 120x80x10", 120, 80, 10, 11, 5.5), ("L 150x100x10", 150, 100, 10, 13, 6.5),
      ("L 200x100x10", 200, 100, 10, 15, 7.5)]

# file, block header, designation width N, rows, title of the columns.
COLUMNAS_I = ("G h b tw tf r r2 A hi d fi pmin pmax AL AG Iy Wel.y Wpl.y iy Avz Iz Wel.z "
              "Wpl.z iz Ss It Iw ys ym")
COLUMNAS_L = ("G h b t r1 r2 A zs ys v f u1 u2 AL AG Iy Wel.y Wpl.y iy Avz Iz Wel.z Wpl.z iz "
              "Iu Iv iu iv tg.alfa fi.z ez.min ez.max Az.net fi.y ey.min ey.max Ay.net")
def series():
    return [
        ("HP.TXT", "[HP]", 17, [fila_i(*f) for f in HP], COLUMNAS_I),
        ("IPE.TXT", "[IPE]", 15, [fila_i(*f) for f in IPE], COLUMNAS_I),
        ("IPN.TXT", "[IPN]", 10, [fila_i(*f, tipo="IPN") for f in IPN], COLUMNAS_I),
        ("UPE.TXT", "[UPE]", 17, [fila_i(*f, tipo="U") for f in UPE], COLUMNAS_I),
        ("UPN.TXT", "[UPN]", 17, [fila_i(*f, tipo="UPN") for f in UPN], COLUMNAS_I),
        ("HEB.TXT", "[HE-HL]", 15, [fila_i(*f) for f in HE], COLUMNAS_I),
        ("HD.TXT", "[HD]", 17, [fila_i(*f) for f in HD], COLUMNAS_I),
        ("UC.TXT", "[UC]", 20, [fila_i(*f) for f in UC], COLUMNAS_I),
        ("L.TXT", "[L]", 22, [fila_l(*f) for f in L], COLUMNAS_L),
        ("Li.TXT", "[Li]", 20, [fila_l(*f) for f in LI], COLUMNAS_L),
    ]


def comprueba_masa(nombre, g):
    """Designations that carry the mass (HD 320x97.6, UC 203x203x46) must agree with it."""
    ultima = nombre.split()[-1].split("x")
    if nombre.split()[0] in ("HD", "UC", "HP") and len(ultima) >= 2:
        nominal = float(ultima[-1])
        if abs(g - nominal) > 0.02 * nominal:
            raise SystemExit(f"{nombre}: {g:.1f} kg/m from its dimensions")


def escribe(carpeta):
    os.makedirs(carpeta, exist_ok=True)
    for archivo, cabecera, ancho, filas, columnas in series():
        lineas = [f"Perfiles laminados {cabecera[1:-1]}: dimensiones nominales y propiedades "
                  "calculadas (genera_perfiles.py)",
                  "Columnas: designacion (" + str(ancho - 1) + " caracteres) " + columnas,
                  cabecera]
        for nombre, valores, g in filas:
            comprueba_masa(nombre, g)
            assert len(nombre) <= ancho - 1
            lineas.append(nombre.ljust(ancho - 1) + " " + " ".join(v.rjust(8) for v in valores))
        lineas.append("EOCab")
        with open(os.path.join(carpeta, archivo), "w", newline="") as f:
            f.write("".join(l + "\r\n" for l in lineas))


def nombre_ih(nombre):
    """"IPE 300" -> "IPE300", "HE 300 B" -> "HEB300": the series, then the depth number."""
    partes = nombre.split()
    if partes[0] == "HE":
        return "HE" + partes[2] + partes[1]
    return partes[0] + partes[1]


def escribe_ih(ruta):
    """The profile table of the composite sections ("IH.PER"): IPE, HE A and HE B, two lines a
    profile: the name, then b h tw (mm), the depth of the centroid below the top (cm, h/2) and the
    area (cm2)."""
    lineas = []
    for nombre, h, b, tw, tf, r in IPE + HE:
        a = propiedades(perfil_i(h, b, tw, tf, r))["A"] / 100
        lineas.append(nombre_ih(nombre))
        lineas.append(" ".join([dim(b), dim(h), dim(tw), dim(h / 20), cifra(a)]))
    with open(ruta, "w", newline="") as f:
        f.write("".join(l + "\r\n" for l in lineas))


if __name__ == "__main__":
    raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    escribe(sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, "data", "DatosPerfiles"))
    escribe_ih(sys.argv[2] if len(sys.argv) > 2 else os.path.join(raiz, "data", "IH.PER"))
