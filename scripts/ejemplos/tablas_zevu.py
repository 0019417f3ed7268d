#!/usr/bin/env python3
"""Result tables of the frame program for the composite-bridge example job (data/ejemplos/zevu).

The post-process of the composite-bridge program reads the frame program's result tables from
<job folder>/ZIR.$SG/<job><model>.$KM/. This script works out example values for them from the
job's own data and writes every table the post-process opens, in the layout it reads. They are
example values for a user to start from, not the output of the frame program.

Usage: python3 scripts/ejemplos/tablas_zevu.py [job folder]   (default data/ejemplos/zevu)
Python 3 standard library only. It prints a short hand check of the values (see the end).

Method: a beam-line analysis of the deck.
- The deck is a continuous beam over the spans of the setting-out file (obra.re1), one element
  per bar (spans x divisions), simple supports at the abutments and piers; Euler-Bernoulli
  elements solved by the stiffness method, so the forces at the ends of every bar are exact for
  loads on the bar.
- Stiffness: each bar takes the mean of the EI of its start and end section type
  (**SECCIONES_EN_BARRAS). Section properties come from the part lines of **SECCIONES_TIPO_MIXTA
  (half sections, doubled): plates as strips of their horizontal width, slabs integrated over the
  width law of their seven dimensions, reinforcement layers at their level, concrete homogenised
  with Ec = 19000 sqrt(fck) (**MODELO_EC 1) against the steel modulus. The uncracked model
  (obrasvnf) uses the whole sections; the cracked one (obrasvf) and the ultimate one (obratab)
  leave out the top slab at the sections the stress check treats as cracked: bar ends at the
  interior supports, as points with (point mod divisions) = 0 or 1 (both ends), 2 (start) and 9
  (end), never the first and last two points.
- Loads (t, m), as the job gives them:
    self weight: (stiffener weight [d PESO RIG...] + 150) kg/m2 of steel over the deck width,
      plus 2.5 t/m3 times the slab areas of the section types;
    dead load (**CARGAS): the uniform load times the deck width plus the three line loads (their
      eccentricities give a torsion moment);
    uniform live load: per span and per half deck, the load times the loaded half width (half the
      deck width minus the width without live load of that side), with the span's dynamic factor
      (**IMPACTO type 0: 1 + 50/(L/0.3048 + 125), at most 1.3) and its torsion moment;
    the vehicle (**CARRO_TIPO, first vehicle): its axles moved along the deck in steps of 0.5 m,
      with the dynamic factor of the span under its middle axle and, as torsion, each axle load
      times the vehicle's eccentricity of that span (both signs);
    thermal action: the curvature the slab-steel temperature difference (**CARGAS: concrete,
      steel) gives the section, alpha 1.0e-5 concrete, 1.2e-5 steel, imposed on every bar; the
      continuous beam's response to it (the hyperstatic part) is what the tables hold, in either
      sign; the isostatic part is added by the post-process itself;
    settlement (**DESCENSO_DE_APOYOS): each support in turn.
  Torsion is carried span by span between supports that hold it (box with end diaphragms).
- Envelopes: the combination blocks of the CPA file named by **OPC (hipotesis.CPA), with the
  factors of the load cases (*ELU/*ELS: favourable, unfavourable, psi0, psi1, psi2 [, sixth];
  the unfavourable ultimate factor scaled by the first value of **CARACTERISTICAS_MATERIALES over
  1.5, but for the prestress, as the program reads them). In each alternative every included
  case takes its favourable or unfavourable factor, whichever is worse for the component sought;
  the live load's spans and sides and the settled supports each count when unfavourable, the
  vehicle's positions one at a time; the other components of a row are those of the same load
  arrangement. The row of a table is the worst alternative. As the frame model's envelopes do,
  the bending table takes no favourable self weight and the shear table multiplies the vehicle's
  unfavourable ultimate factor by the web share, the first value of
  **TENSIONES_TANGENCIALES_MIXTAS.
    TAB  "!GTFLX.005" My (**COMBINACION_TFLX), "!GTCOR.003" Vz (TCOR), "!GINT.003" Vz,
         "!GINT.004" Mx and "!GINT.005" My (INT): 7 lines a bar, bars 1 .. spans x divisions.
    SVF, SVNF "!GSV<FR|PP|CP>.004" My and ".002" Vz (SVFR_MX, SVPP_MX, SVCP_MX): 6 lines a point,
         each side followed by the text naming the combination of its minimum and maximum;
         "!LSV<FR|PP|CP>.001" the list of those combinations (an identifier with "Th" per
         alternative and thermal sign, with the thermal factor, then the ones without it).
    SVF, SVNF "!GINDI.002" .. ".005" N, My, Vz, Mx: the envelope of the live loads (uniform per
         span and side, vehicle), unfactored with their dynamic factors, two lines a point for the
         start and end of the first, middle and last bar of every span and of the link bar
         from the deck to each pier head (its axial force is the support reaction); "!LINDI.001"
         the title.
    SVF, SVNF "!DDESP.<case>": node displacements (m) of the frequent live load: case 2v the
         uniform live load on span v (both sides) and case 2v + 2 x spans the vehicle with its
         middle axle at mid-span of span v, times psi1 of their load case.
  The bending envelopes (TFLX) and the serviceability envelopes leave out self weight and dead
  load, as the job's combination blocks say: the checks add those from the time-dependent model.
- It also writes the job's obra.res, the user's data that the frame model's braking case reads
  ("**CARACT_GEOM", no step of the program writes it): per bar the uncracked area, second moment
  and centroid depth and, fifth, the braking force's eccentricity, the centroid's depth below the
  pavement's surface.

Hand check printed at the end: the reactions of the dead load sum to the load, and the dead-load
moment at mid-span of the middle span equals wL^2/8 plus the mean of its two support moments.
"""

import math
import os
import sys

# ---------------------------------------------------------------------------------------------
# Reading the job


def lee_lineas(ruta):
    with open(ruta, 'rb') as f:
        texto = f.read().decode('cp1252')
    return texto.replace('\r\n', '\n').split('\n')


def bloque(lineas, cabecera):
    """The lines after the line equal to `cabecera`."""
    for i, l in enumerate(lineas):
        if l.strip() == cabecera:
            return lineas[i + 1:]
    raise SystemExit('No se encontró ' + cabecera)


def numeros(linea):
    return [float(x) for x in linea.split()]


class Obra:
    def __init__(self, carpeta):
        self.carpeta = carpeta
        datos = lee_lineas(os.path.join(carpeta, 'obra.CPA'))
        self.titulo = datos[0]
        b = bloque(datos, '**DATOS_GENERALES')
        self.vanos, self.divisiones = (int(x) for x in b[0].split()[:2])
        self.puntos = self.vanos * self.divisiones
        b = bloque(datos, '**CARACTERISTICAS_MATERIALES')
        self.mat_linea1a = numeros(b[0])[0]
        self.fck = numeros(b[1])[1]
        self.modulo_acero = numeros(b[4])[2]  # structural steel, kg/cm2
        self.modelo_ec = int(bloque(datos, '**MODELO_EC')[0].split()[0])
        if self.modelo_ec != 1:
            raise SystemExit('Solo el modelo de Ec 1')
        self.modulo_hormigon = round(19000.0 * math.sqrt(self.fck))
        self.peso_rigidizadores = numeros(bloque(datos, '[d PESO RIG. Y DIAG. KG/M2]')[0])[0]
        self.tipo_impacto = int(bloque(datos, '**IMPACTO')[0].split()[0])
        self.descenso = numeros(bloque(datos, '**DESCENSO_DE_APOYOS')[0])[0]
        self.reparto_almas = numeros(bloque(datos, '**TENSIONES_TANGENCIALES_MIXTAS')[0])[0]

        b = bloque(datos, '**CARRO_TIPO')
        ejes = int(b[0].split()[0])
        self.cargas_ejes = numeros(b[1])[:ejes]
        separaciones = numeros(b[2])[:ejes - 1] if ejes > 1 else []
        self.posiciones_ejes = [0.0]
        for s in separaciones:
            self.posiciones_ejes.append(self.posiciones_ejes[-1] + s)

        b = bloque(datos, '**CARGAS')
        self.sobrecarga = numeros(b[0])[0]
        k = 2
        self.excentricidad_carro, self.sin_sobrecarga = [], []
        for _ in range(self.vanos):
            v = numeros(b[k])
            k += 1
            n = int(v[0])
            m = 2 if n <= 1 else n
            self.excentricidad_carro.append(v[1])
            self.sin_sobrecarga.append((v[m + 1], v[m + 2]))  # sides A and B
        self.carga_muerta = []
        for _ in range(self.vanos):
            self.carga_muerta.append(numeros(b[k]))
            k += 1
        self.t_hormigon, self.t_acero = numeros(b[k])[:2]

        self.secciones = lee_secciones(datos)
        self.tipo_inicio, self.tipo_fin = lee_secciones_en_barras(datos, self.vanos,
                                                                 self.divisiones)

        re1 = bloque(lee_lineas(os.path.join(carpeta, 'obra.re1')), '**REPLANTEO_EN_PLANTA')
        x, y, self.ancho = [], [], []
        for l in re1[:self.puntos + 1]:
            v = numeros(l)
            x.append(v[2])
            y.append(v[3])
            self.ancho.append(v[6])
        self.abscisa = [0.0]
        for i in range(1, len(x)):
            self.abscisa.append(self.abscisa[-1] + math.hypot(x[i] - x[i - 1], y[i] - y[i - 1]))
        d = self.divisiones
        self.luces = [self.abscisa[(v + 1) * d] - self.abscisa[v * d] for v in range(self.vanos)]

        cpa = lee_lineas(os.path.join(carpeta, bloque(datos, '**OPC')[0].strip()))
        self.factores = lee_factores(cpa, self.mat_linea1a)
        self.combinaciones = {}
        for nombre in ('TFLX', 'TCOR', 'INT', 'SVFR_MX', 'SVPP_MX', 'SVCP_MX'):
            self.combinaciones[nombre] = lee_combinacion(cpa, '**COMBINACION_' + nombre)

    def vano(self, barra):
        return (barra - 1) // self.divisiones + 1

    def impacto(self, v):
        if self.tipo_impacto != 0:
            return 1.0
        return min(1.0 + 50.0 / (self.luces[v - 1] / 0.3048 + 125.0), 1.3)


CASOS = ['**PESO_PROPIO', '**PRETENSADO', '**CARGA_MUERTA', '**SOBRECARGA_REPARTIDA', '**CARRO',
         '**TEMP_UNIFORME', '**GRADIENTE_TEMP', '**REOLOGICAS', '**FRENADO',
         '**VIENTO_LONGITUDINAL', '**VIENTO_TRANSVERSAL', '**DESCENSO_DE_APOYOS', '**SISMO',
         '**TEFLONES_CP', '**TEFLONES_CT']


def lee_factores(cpa, mat_linea1a):
    """Per load case 1..15: letter, ULS slots 1..6 and SLS slots 1..6 (1 favourable,
    2 unfavourable, 3 psi2, 4 psi1, 5 psi0, 6 sixth value or 1)."""
    factores = {}
    for h, cab in enumerate(CASOS, start=1):
        b = bloque(cpa, cab)
        letra = b[0][:1]
        grupos = {}
        for etiqueta in ('*ELU', '*ELS'):
            i = next(k for k, l in enumerate(b) if l.strip() == etiqueta)
            v = numeros(b[i + 1])
            s = [0.0] * 7
            s[1], s[2], s[5], s[4], s[3] = v[:5]
            s[6] = v[5] if letra == 'P' and len(v) > 5 else 1.0
            grupos[etiqueta] = s
        if h != 2:
            grupos['*ELU'][2] = grupos['*ELU'][2] / 1.5 * mat_linea1a
        factores[h] = (letra, grupos['*ELU'], grupos['*ELS'])
    return factores


def lee_combinacion(cpa, cabecera):
    b = bloque(cpa, cabecera)
    v = b[0].split()
    n = int(v[0])
    tipos = [int(x) for x in v[1:1 + n]]
    alternativas = []
    for a in range(n):
        banderas = [int(x) == 1 for x in b[1 + 2 * a].split()[:15]]
        codigos = b[2 + 2 * a].split()[:15]
        alternativas.append((tipos[a], banderas, codigos))
    return alternativas


def par_factores(obra, h, codigo, tipo, ajustes=None):
    """(favourable, unfavourable) of case h with the alternative's letter, or None. `ajustes`:
    {case: function of its ultimate factors} for the envelopes that change them."""
    letra, elu, els = obra.factores[h]
    if codigo == 'I' or tipo not in (1, 2):
        return None
    g = els if tipo == 1 else elu
    if tipo == 2 and ajustes and h in ajustes:
        g = ajustes[h](list(g))
    psi2, psi1, psi0, aux = g[3], g[4], g[5], g[6]
    multiplicador = {'K': 1.0, 'F': psi1, 'P': psi2 * aux, 'R': psi0, 'E': aux}.get(codigo)
    if multiplicador is None:
        return None
    a, b = g[1] * multiplicador, g[2] * multiplicador
    return min(a, b), max(a, b)


# ---------------------------------------------------------------------------------------------
# Section types


def lee_secciones(datos):
    n = int(bloque(datos, '**SECCIONES_TIPO_MIXTA')[0].split()[0])
    secciones = {}
    for t in range(1, n + 1):
        b = bloque(datos, '*SEC_MIX_%d' % t)
        partes = []
        for l in b[1:1 + int(b[0].split()[0])]:
            v = l.split()
            material = int(v[0])
            if material == 2:
                partes.append(('AE',) + tuple(float(x) for x in v[1:6]) + (int(v[6]),))
            elif material == 1:
                partes.append(('HO',) + tuple(float(x) for x in v[1:10]))
            elif material == 3:
                partes.append(('RP',) + tuple(float(x) for x in v[1:4]))
        secciones[t] = partes
    return secciones


def lee_secciones_en_barras(datos, vanos, d):
    b = bloque(datos, '**SECCIONES_EN_BARRAS')
    inicio, fin = {}, {}
    k = 0
    for v in range(1, vanos + 1):
        grupos = int(b[k].split()[0])
        k += 1
        for _ in range(grupos):
            a, z, si, sf = (int(x) for x in b[k].split()[:4])
            k += 1
            for j in range(a, z + 1):
                inicio[(v - 1) * d + j] = si
                fin[(v - 1) * d + j] = sf
    return inicio, fin


def ancho_losa(p, y):
    """Half width (cm) of a slab part at depth y (cm below the section's top)."""
    _, b1, b2, b3, b4, h1, h2, h3, yo, _ = p
    t2, t3 = yo + h2, yo + h3
    bajo2, bajo3 = y > t2 + 1e-8, y > t3 + 1e-8
    if not bajo2 and not bajo3:
        return b1
    if not bajo2:
        return b1 - (b1 - (b3 + b4)) / (h1 - h3) * (y - t3)
    if not bajo3:
        return b1 - b2 - (b3 - b2) / (h1 - h2) * (y - t2)
    return ((b1 - (b3 + b4)) / (h1 - h3) * (h1 + yo - y) + b4
            + (b3 - b2) / (h1 - h2) * (h1 + yo - y))


def franjas(p):
    """Area (cm2) and first and second moments about the top (cm3, cm4) of a half part."""
    if p[0] == 'AE':
        _, e, h, angulo, yo, _, _ = p
        ancho = e / math.cos(math.radians(angulo))
        a = ancho * h
        c = yo + h / 2.0
        return a, a * c, a * c * c + ancho * h ** 3 / 12.0
    if p[0] == 'RP':
        _, area, n, yo = p
        a = area * n
        return a, a * yo, a * yo * yo
    h1, yo = p[5], p[8]
    pasos = 400
    dy = h1 / pasos
    a = s = i = 0.0
    for k in range(pasos):
        y = yo + (k + 0.5) * dy
        da = ancho_losa(p, y) * dy
        a += da
        s += da * y
        i += da * y * y + ancho_losa(p, y) * dy ** 3 / 12.0
    return a, s, i


def es_losa_superior(p):
    return p[0] == 'HO' and p[3] > 0.01


class Propiedades:
    """Whole-section properties (m, m2, m4, homogenised to steel) of a section type."""

    def __init__(self, obra, partes, fisurada):
        n = obra.modulo_acero / obra.modulo_hormigon
        a = s = i = 0.0
        self.area_losas = 0.0
        self.losas = []  # (homogenised area m2, centroid depth m) of each slab taking part
        for p in partes:
            if fisurada and es_losa_superior(p):
                continue
            pa, ps, pi = franjas(p)
            if p[0] == 'HO':
                self.area_losas += 2.0 * pa / 1e4
                self.losas.append((2.0 * pa / n / 1e4, ps / pa / 100.0))
                pa, ps, pi = pa / n, ps / n, pi / n
            a, s, i = a + pa, s + ps, i + pi
        self.area = 2.0 * a / 1e4
        self.cdg = s / a / 100.0
        self.inercia = 2.0 * (i - s * s / a) / 1e8
        if fisurada:  # the slab self weight stays whatever the stiffness
            self.area_losas = sum(2.0 * franjas(p)[0] / 1e4 for p in partes if p[0] == 'HO')


# ---------------------------------------------------------------------------------------------
# The continuous beam


def resuelve(matriz, lados):
    """Solves matriz x = b for every b of `lados` (Gauss with partial pivoting)."""
    n = len(matriz)
    m = [fila[:] + [b[k] for b in lados] for k, fila in enumerate(matriz)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            if f != 0.0:
                fila_r, fila_c = m[r], m[c]
                for k in range(c, len(fila_r)):
                    fila_r[k] -= f * fila_c[k]
    soluciones = []
    for j in range(len(lados)):
        x = [0.0] * n
        for r in range(n - 1, -1, -1):
            s = m[r][n + j] - sum(m[r][k] * x[k] for k in range(r + 1, n))
            x[r] = s / m[r][r]
        soluciones.append(x)
    return soluciones


class Viga:
    """The deck as a continuous beam: nodes at the bar ends, supports at the span ends."""

    def __init__(self, obra, rigideces):
        self.obra = obra
        self.L = [obra.abscisa[e] - obra.abscisa[e - 1] for e in range(1, obra.puntos + 1)]
        self.EI = rigideces
        self.nudos = obra.puntos + 1
        d = obra.divisiones
        self.apoyos = [v * d + 1 for v in range(obra.vanos + 1)]  # nodes 1-based
        self.libres = [k for k in range(2 * self.nudos) if not (k % 2 == 0 and k // 2 + 1 in
                                                                self.apoyos)]
        self.K = [[0.0] * (2 * self.nudos) for _ in range(2 * self.nudos)]
        for e in range(1, obra.puntos + 1):
            ke = self.rigidez(e)
            g = self.gdl(e)
            for r in range(4):
                for c in range(4):
                    self.K[g[r]][g[c]] += ke[r][c]
        reducida = [[self.K[r][c] for c in self.libres] for r in self.libres]
        # The inverse of the reduced matrix, once: every load case is then a product.
        identidad = [[1.0 if r == c else 0.0 for r in range(len(self.libres))]
                     for c in range(len(self.libres))]
        columnas = resuelve(reducida, identidad)
        n = len(self.libres)
        self.inversa = [[columnas[c][r] for c in range(n)] for r in range(n)]

    def gdl(self, e):
        return [2 * (e - 1), 2 * (e - 1) + 1, 2 * e, 2 * e + 1]

    def rigidez(self, e):
        L, EI = self.L[e - 1], self.EI[e - 1]
        k = EI / L ** 3
        return [[12 * k, 6 * L * k, -12 * k, 6 * L * k],
                [6 * L * k, 4 * L * L * k, -6 * L * k, 2 * L * L * k],
                [-12 * k, -6 * L * k, 12 * k, -6 * L * k],
                [6 * L * k, 2 * L * L * k, -6 * L * k, 4 * L * L * k]]

    def calcula(self, cargas, descensos=None):
        """cargas: {element: [fixed-end forces (V1, M1, V2, M2), on the element, up and
        anticlockwise positive]}; descensos: {support node: settlement (m, down positive)}.
        Gives (node displacements, end forces of every element, support reactions)."""
        n = 2 * self.nudos
        F = [0.0] * n
        for e, fijas in cargas.items():
            for r, g in enumerate(self.gdl(e)):
                F[g] -= fijas[r]
        u = [0.0] * n
        for nudo, d in (descensos or {}).items():
            u[2 * (nudo - 1)] = -d
        b = [F[r] - sum(self.K[r][c] * u[c] for c in range(n) if u[c] != 0.0)
             for r in self.libres]
        x = [sum(fila[k] * b[k] for k in range(len(b))) for fila in self.inversa]
        for k, g in enumerate(self.libres):
            u[g] = x[k]
        extremos = {}
        for e in range(1, self.obra.puntos + 1):
            ke, g = self.rigidez(e), self.gdl(e)
            fijas = cargas.get(e, [0.0] * 4)
            extremos[e] = [sum(ke[r][c] * u[g[c]] for c in range(4)) + fijas[r] for r in range(4)]
        reacciones = {}
        for nudo in self.apoyos:
            r = 0.0
            if nudo > 1:
                r += extremos[nudo - 1][2]
            if nudo <= self.obra.puntos:
                r += extremos[nudo][0]
            reacciones[nudo] = r
        return u, extremos, reacciones


def fijas_uniforme(w, L):
    """Fixed-end forces of a downward load w over the whole element."""
    return [w * L / 2.0, w * L * L / 12.0, w * L / 2.0, -w * L * L / 12.0]


def fijas_puntual(P, a, L):
    b = L - a
    return [P * b * b * (3 * a + b) / L ** 3, P * a * b * b / L ** 2,
            P * a * a * (a + 3 * b) / L ** 3, -P * a * a * b / L ** 2]


def fijas_curvatura(EI, kappa):
    """Fixed-end forces of a free (sagging positive) curvature kappa."""
    return [0.0, EI * kappa, 0.0, -EI * kappa]


def suma_fijas(cargas, e, f):
    anterior = cargas.get(e, [0.0] * 4)
    cargas[e] = [anterior[k] + f[k] for k in range(4)]


# ---------------------------------------------------------------------------------------------
# Load cases: the six components (N, Vy, Vz, Mx, My, Mz) at the two ends of every point and
# the axial force of the link bar of every interior support.

N_, VY, VZ, MX, MY, MZ = range(6)


class Caso:
    """One load arrangement: section vectors (2 per point: start, end) and pier-link N."""

    def __init__(self, obra):
        self.secciones = [[0.0] * 6 for _ in range(2 * obra.puntos)]
        self.pilas = [0.0] * (obra.vanos - 1)
        self.desplazamientos = None


def caso_de_viga(obra, viga, cargas, torsion=None, descensos=None):
    u, extremos, reacciones = viga.calcula(cargas, descensos)
    c = Caso(obra)
    for e in range(1, obra.puntos + 1):
        f = extremos[e]
        c.secciones[2 * (e - 1)][MY] = -f[1]
        c.secciones[2 * (e - 1)][VZ] = f[0]
        c.secciones[2 * (e - 1) + 1][MY] = f[3]
        c.secciones[2 * (e - 1) + 1][VZ] = -f[2]
    for s in range(2, obra.vanos + 1):
        c.pilas[s - 2] = -reacciones[viga.apoyos[s - 1]]
    if torsion is not None:
        for k, t in enumerate(torsion):
            c.secciones[k][MX] = t
    c.desplazamientos = u
    c.reacciones = reacciones
    return c


def torsion_puntual(obra, T, x):
    """Torsion moments (2 per point) of a torque T at abscissa x, held at the span ends."""
    t = [0.0] * (2 * obra.puntos)
    d = obra.divisiones
    for v in range(1, obra.vanos + 1):
        x0, x1 = obra.abscisa[(v - 1) * d], obra.abscisa[v * d]
        if not (x0 <= x <= x1):
            continue
        L, a = x1 - x0, x - x0
        for e in range((v - 1) * d + 1, v * d + 1):
            for lado, xs in ((0, obra.abscisa[e - 1]), (1, obra.abscisa[e])):
                izquierda = xs < x or (xs == x and lado == 0 and x < x1)
                t[2 * (e - 1) + lado] = T * (L - a) / L if izquierda else -T * a / L
        break
    return t


def torsion_repartida(obra, m, v):
    """Torsion moments of a uniform torque m (t.m/m) over span v, held at its ends."""
    t = [0.0] * (2 * obra.puntos)
    d = obra.divisiones
    x0 = obra.abscisa[(v - 1) * d]
    L = obra.luces[v - 1]
    for e in range((v - 1) * d + 1, v * d + 1):
        t[2 * (e - 1)] = m * (L / 2.0 - (obra.abscisa[e - 1] - x0))
        t[2 * (e - 1) + 1] = m * (L / 2.0 - (obra.abscisa[e] - x0))
    return t


def casos_de_carga(obra, viga):
    """Every load case: {case number: (combination kind, [arrangements])}. Kinds: 'G' one
    arrangement always present, 'P' each arrangement when unfavourable, 'O' the worst one,
    'T' one arrangement in either sign."""
    d = obra.divisiones
    prop = {t: Propiedades(obra, p, False) for t, p in obra.secciones.items()}

    def por_barra(funcion):
        return {e: (funcion(obra.tipo_inicio[e]) + funcion(obra.tipo_fin[e])) / 2.0
                for e in range(1, obra.puntos + 1)}

    # Self weight.
    acero = {e: (obra.peso_rigidizadores + 150.0) * (obra.ancho[e - 1] + obra.ancho[e]) / 2.0
             / 1000.0 for e in range(1, obra.puntos + 1)}
    cargas = {}
    hormigon = por_barra(lambda t: 2.5 * prop[t].area_losas)
    for e in range(1, obra.puntos + 1):
        suma_fijas(cargas, e, fijas_uniforme(acero[e] + hormigon[e], viga.L[e - 1]))
    peso_propio = caso_de_viga(obra, viga, cargas)

    # Dead load.
    cargas, torsor = {}, [0.0] * (2 * obra.puntos)
    for e in range(1, obra.puntos + 1):
        v = obra.vano(e)
        cm = obra.carga_muerta[v - 1]
        ancho = (obra.ancho[e - 1] + obra.ancho[e]) / 2.0
        suma_fijas(cargas, e, fijas_uniforme(cm[0] * ancho + cm[1] + cm[3] + cm[5],
                                             viga.L[e - 1]))
    for v in range(1, obra.vanos + 1):
        cm = obra.carga_muerta[v - 1]
        m = cm[1] * cm[2] + cm[3] * cm[4] + cm[5] * cm[6]
        torsor = [a + b for a, b in zip(torsor, torsion_repartida(obra, m, v))]
    carga_muerta = caso_de_viga(obra, viga, cargas, torsor)

    # Uniform live load: per span, each half of the deck.
    repartidas = []
    for v in range(1, obra.vanos + 1):
        phi = obra.impacto(v)
        for lado in (0, 1):
            cargas = {}
            w = 0.0
            for e in range((v - 1) * d + 1, v * d + 1):
                w = (obra.ancho[e - 1] + obra.ancho[e]) / 4.0 - obra.sin_sobrecarga[v - 1][lado]
                suma_fijas(cargas, e, fijas_uniforme(phi * obra.sobrecarga * w, viga.L[e - 1]))
            m = phi * obra.sobrecarga * w * w / 2.0 * (1.0 if lado == 0 else -1.0)
            caso = caso_de_viga(obra, viga, cargas, torsion_repartida(obra, m, v))
            caso.vano, caso.lado = v, lado
            repartidas.append(caso)

    # The vehicle, moved along the deck.
    vehiculos = []
    total = obra.abscisa[-1]
    largo = obra.posiciones_ejes[-1]
    paso = 0.5
    k = 0
    while True:
        x_delantero = k * paso
        k += 1
        if x_delantero - largo > total + 1e-9:
            break
        ejes = [(x_delantero - p, q) for p, q in zip(obra.posiciones_ejes, obra.cargas_ejes)]
        ejes = [(x, q) for x, q in ejes if -1e-9 <= x <= total + 1e-9]
        if not ejes:
            continue
        medio = min(max(x_delantero - largo / 2.0, 0.0), total)
        v = vano_en(obra, medio)
        phi = obra.impacto(v)
        cargas = {}
        for x, q in ejes:
            e = barra_en(obra, x)
            suma_fijas(cargas, e, fijas_puntual(phi * q, x - obra.abscisa[e - 1], viga.L[e - 1]))
        base = caso_de_viga(obra, viga, cargas)
        for signo in (1.0, -1.0):
            caso = Caso(obra)
            caso.secciones = [fila[:] for fila in base.secciones]
            caso.pilas = base.pilas[:]
            torsor = [0.0] * (2 * obra.puntos)
            for x, q in ejes:
                t = torsion_puntual(obra, signo * phi * q * obra.excentricidad_carro[
                    vano_en(obra, x) - 1], x)
                torsor = [a + b for a, b in zip(torsor, t)]
            for i, t in enumerate(torsor):
                caso.secciones[i][MX] = t
            vehiculos.append(caso)

    # Thermal action: the curvature of the slab-steel temperature difference.
    delta = 1.2e-5 * obra.t_acero - 1.0e-5 * obra.t_hormigon
    cargas = {}
    for e in range(1, obra.puntos + 1):
        kappa = (curvatura_termica(obra, obra.secciones[obra.tipo_inicio[e]], delta,
                                   viga_fisurada(obra, viga, e, 0))
                 + curvatura_termica(obra, obra.secciones[obra.tipo_fin[e]], delta,
                                     viga_fisurada(obra, viga, e, 1))) / 2.0
        suma_fijas(cargas, e, fijas_curvatura(viga.EI[e - 1], kappa))
    termica = caso_de_viga(obra, viga, cargas)

    # Settlement of each support.
    descensos = []
    for nudo in viga.apoyos:
        descensos.append(caso_de_viga(obra, viga, {}, None, {nudo: obra.descenso}))

    return {1: ('G', [peso_propio]), 3: ('G', [carga_muerta]), 4: ('P', repartidas),
            5: ('O', vehiculos), 7: ('T', [termica]), 12: ('P', descensos)}


def viga_fisurada(obra, viga, e, lado):
    return getattr(viga, 'fisurada', False) and zona_fisurada(obra, e, lado)


def curvatura_termica(obra, partes, delta, fisurada):
    p = Propiedades(obra, partes, fisurada)
    E = obra.modulo_acero * 10.0  # t/m2
    momento = sum(E * a * delta * (p.cdg - c) for a, c in p.losas)
    return momento / (E * p.inercia)


def zona_fisurada(obra, n, lado):
    """Whether the start (lado 0) or end (1) section of point n is taken as cracked."""
    P, d = obra.puntos, obra.divisiones
    if n in (1, 2, P - 1, P):
        return False
    r = n % d
    return r in (0, 1) or (r == 2 and lado == 0) or (r == d - 1 and lado == 1)


def vano_en(obra, x):
    d = obra.divisiones
    for v in range(1, obra.vanos + 1):
        if x <= obra.abscisa[v * d] + 1e-9:
            return v
    return obra.vanos


def barra_en(obra, x):
    for e in range(1, obra.puntos + 1):
        if x <= obra.abscisa[e] + 1e-9:
            return e
    return obra.puntos


def rigideces(obra, fisurada):
    E = obra.modulo_acero * 10.0
    r = []
    for e in range(1, obra.puntos + 1):
        ei = 0.0
        for lado, t in ((0, obra.tipo_inicio[e]), (1, obra.tipo_fin[e])):
            f = fisurada and zona_fisurada(obra, e, lado)
            ei += E * Propiedades(obra, obra.secciones[t], f).inercia / 2.0
        r.append(ei)
    return r


# ---------------------------------------------------------------------------------------------
# Envelopes


# Forces below this (t, m.t) are taken as nought when a factor is chosen.
kCero = 1e-6


class Fila:
    def __init__(self, valores, alternativa, termica):
        self.valores = valores  # the six components
        self.alternativa = alternativa  # 1-based
        self.termica = termica  # factor of the thermal action (0: none)


def envolvente(obra, casos, combinacion, componente, posicion, sentido, pila=None,
               ajustes=None):
    """The worst row (sentido +1 max, -1 min) of component `componente` at section `posicion`
    (or at the link bar of interior support `pila`, 0-based) over the alternatives."""
    mejor = None
    for a, (tipo, banderas, codigos) in enumerate(combinacion, start=1):
        total = [0.0] * 6
        termico = 0.0
        for h, (clase, disposiciones) in casos.items():
            if not banderas[h - 1]:
                continue
            par = par_factores(obra, h, codigos[h - 1], tipo, ajustes)
            if par is None:
                continue
            favorable, desfavorable = par

            def vector(c):
                if pila is not None:
                    return [c.pilas[pila], 0.0, 0.0, 0.0, 0.0, 0.0]
                return c.secciones[posicion]

            def mejor_factor(valor):
                # A value that is nought but for rounding takes the favourable factor.
                if abs(valor) < kCero:
                    return favorable
                return max((favorable, desfavorable), key=lambda g: sentido * g * valor)

            if clase == 'G':
                v = vector(disposiciones[0])
                g = mejor_factor(v[componente])
                total = [t + g * x for t, x in zip(total, v)]
            elif clase == 'P':
                for c in disposiciones:
                    v = vector(c)
                    g = mejor_factor(v[componente])
                    total = [t + g * x for t, x in zip(total, v)]
            elif clase == 'O':
                elegido, gmax, vmax = None, 0.0, 0.0
                for c in disposiciones:
                    v = vector(c)
                    g = mejor_factor(v[componente])
                    if elegido is None or sentido * g * v[componente] > vmax:
                        elegido, gmax, vmax = v, g, sentido * g * v[componente]
                if elegido is not None:
                    total = [t + gmax * x for t, x in zip(total, elegido)]
            elif clase == 'T':
                v = vector(disposiciones[0])
                g = max((favorable, desfavorable, -favorable, -desfavorable),
                        key=lambda f: sentido * f * v[componente])
                if sentido * g * v[componente] > kCero:
                    total = [t + g * x for t, x in zip(total, v)]
                    termico = g
        if mejor is None or sentido * total[componente] > sentido * mejor.valores[componente]:
            mejor = Fila(total, a, termico)
    return mejor


# ---------------------------------------------------------------------------------------------
# Writing the tables


def f3(x, ancho=10):
    s = '%*.3f' % (ancho, x + 0.0)
    return '%*.3f' % (ancho, 0.0) if s.strip() in ('-0.000',) else s


def componentes(v):
    return ''.join(' ' + f3(x) for x in v)


def cabecera(clase, obra, modelo, titulo, leyenda='(1. línea: MIN., 2. línea: MAX.)'):
    """The 12 head lines of a "G" table; none begins with a number."""
    h = ['     Resultados del modelo de barras',
         '     Tabla ' + clase + ': ' + titulo,
         '     Obra: obra (' + obra.titulo + ')',
         '     Modelo: obra' + modelo,
         '     Valores de ejemplo: viga continua, scripts/ejemplos/tablas_zevu.py',
         '     Unidades: t, m',
         '',
         leyenda,
         '',
         'Barra  Distancia          N          Vy          Vz          Mx          My          Mz',
         '          [m]           [t]         [t]         [t]        [tm]        [tm]        [tm]',
         '-' * 85]
    assert len(h) == 12
    return h


def escribe(carpeta, nombre, lineas):
    os.makedirs(carpeta, exist_ok=True)
    with open(os.path.join(carpeta, nombre), 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lineas).encode('cp1252'))


def fila_min(ident, valor, v):
    return '%5d%8.3f' % (ident, valor) + componentes(v)


def fila_max(v):
    return ' ' * 13 + componentes(v)


def tabla_elu(obra, casos, combinacion, componente, titulo, ajustes=None):
    l = cabecera('G', obra, 'tab.$KM', titulo,
                 '(1. línea: MIN., 2. línea: MAX., 3. línea: Envolvente decisiva)')
    for n in range(1, obra.puntos + 1):
        largo = obra.abscisa[n] - obra.abscisa[n - 1]
        for lado, distancia in ((0, 0.0), (1, largo)):
            s = 2 * (n - 1) + lado
            mn = envolvente(obra, casos, combinacion, componente, s, -1, None, ajustes)
            mx = envolvente(obra, casos, combinacion, componente, s, +1, None, ajustes)
            l.append(fila_min(n, distancia, mn.valores))
            l.append(fila_max(mx.valores))
            l.append('.             Min: %2d                        Max: %2d'
                     % (mn.alternativa, mx.alternativa))
        l.append('.')
    return l


def identificador(comb, clase, a):
    return comb + clase + str(a)


def texto_combinacion(comb, fila):
    clase = 'N' if fila.termica == 0.0 else ('T' if fila.termica > 0.0 else 'R')
    return identificador(comb, clase, fila.alternativa)


def tabla_servicio(obra, casos, combinacion, comb, componente, modelo, titulo):
    l = cabecera('G', obra, modelo, titulo,
                 '(1. línea: MIN., 2. línea: MAX., 3. línea: combinaciones)')
    for n in range(1, obra.puntos + 1):
        largo = obra.abscisa[n] - obra.abscisa[n - 1]
        for lado, distancia in ((0, 0.0), (1, largo)):
            s = 2 * (n - 1) + lado
            mn = envolvente(obra, casos, combinacion, componente, s, -1)
            mx = envolvente(obra, casos, combinacion, componente, s, +1)
            l.append(fila_min(n, distancia, mn.valores))
            l.append(fila_max(mx.valores))
            l.append('Min:' + texto_combinacion(comb, mn) + '/Max:' + texto_combinacion(comb, mx))
    return l


def lista_servicio(obra, combinacion, comb, titulo):
    """The list of the combinations named by the envelope: first block the thermal ones (each
    alternative with the thermal action and with it reversed, the factor of the action in the
    line, "Th" 20 characters after the factor's start), then the ones without it."""
    l = ['LISTADO DE COMBINACIONES: ' + titulo, '   ', 'Hipótesis: G  Q  Th', '']

    def linea(ident, factor, termica):
        return ident.ljust(4) + ' ' * 6 + '%10.3f' % factor + ('   G + Q +Th' if termica
                                                              else '   G + Q')

    for a, (tipo, banderas, codigos) in enumerate(combinacion, start=1):
        par = par_factores(obra, 7, codigos[6], tipo) if banderas[6] else None
        f = par[1] if par else 0.0
        l.append(linea(identificador(comb, 'T', a), f, True))
        l.append(linea(identificador(comb, 'R', a), -f, True))
    l.append('  ')
    l.append('-' * 20)
    for a in range(1, len(combinacion) + 1):
        l.append(linea(identificador(comb, 'N', a), 0.0, False))
    l.append('  ')
    l.append('-' * 20)
    l.append('  ')
    return l


def puntos_seleccion(obra):
    """The sections of the force envelopes: (identifier, distance, section index or pier):
    start and end of the first, middle and last bar of every span (and the middle of each bar
    when the divisions are odd: not this job), then the pier link bars, top and bottom."""
    d = obra.divisiones
    if d % 2:
        raise SystemExit('Solo divisiones pares')
    puntos = []
    for v in range(1, obra.vanos + 1):
        for e in ((v - 1) * d + 1, (v - 1) * d + d // 2 + 1, v * d):
            largo = obra.abscisa[e] - obra.abscisa[e - 1]
            puntos.append((e, 0.0, 2 * (e - 1), None))
            puntos.append((e, largo, 2 * (e - 1) + 1, None))
    canto = max(p[4] + p[2] for partes in obra.secciones.values() for p in partes
                if p[0] == 'AE') / 100.0
    for s in range(2, obra.vanos + 1):
        puntos.append((1000 + s, 0.0, None, s - 2))
        puntos.append((1000 + s, canto, None, s - 2))
    return puntos


def tabla_indi(obra, casos, componente, modelo):
    # The live loads alone, unfactored: uniform per span and side when unfavourable, the worst
    # vehicle position.
    combinacion = [(1, [h in (4, 5) for h in range(1, 16)], ['K'] * 15)]
    sobrecargas = {4: casos[4], 5: casos[5]}
    l = cabecera('G', obra, modelo, 'Envolvente sobrecargas')
    for ident, distancia, s, pila in puntos_seleccion(obra):
        mn = envolvente(obra, sobrecargas, combinacion, componente, s, -1, pila)
        mx = envolvente(obra, sobrecargas, combinacion, componente, s, +1, pila)
        l.append(fila_min(ident, distancia, mn.valores))
        l.append(fila_max(mx.valores))
    return l


def tabla_lindi(titulo):
    l = ['     Resultados del modelo de barras', '     Títulos de las envolventes', '']
    l.append('     COMBINACION:'.ljust(29) + titulo)
    return l + [''] * 8


def tabla_desplazamientos(obra, u):
    l = ['     Resultados del modelo de barras', '     Desplazamientos de los nudos (m)',
         '     Obra: obra (' + obra.titulo + ')']
    while len(l) < 8:
        l.append('')
    l.append(' Nudo            dx          giro            dz')
    l.append('-' * 50)
    for k in range(obra.puntos + 1):
        l.append('%5d%14.6f%14.6f%14.6f' % (k + 1, 0.0, u[2 * k + 1] + 0.0, u[2 * k] + 0.0))
    return l


def desplazamiento_vehiculo(obra, viga, v):
    """The vehicle with its middle axle at mid-span of span v (its dynamic factor included)."""
    d = obra.divisiones
    centro = obra.abscisa[(v - 1) * d + d // 2]
    largo = obra.posiciones_ejes[-1]
    phi = obra.impacto(v)
    cargas = {}
    for p, q in zip(obra.posiciones_ejes, obra.cargas_ejes):
        x = centro + largo / 2.0 - p
        e = barra_en(obra, x)
        suma_fijas(cargas, e, fijas_puntual(phi * q, x - obra.abscisa[e - 1], viga.L[e - 1]))
    return viga.calcula(cargas)[0]


def escribe_caracteristicas_geometricas(obra):
    """obra.res: per bar the mean of its end sections (uncracked): area (m2), second moment (m4),
    centroid depth (m) and, fifth, the eccentricity of the braking force, the centroid's depth
    below the pavement's surface (m), which the braking case of the frame model reads."""
    espesor_pavimento = obra.carga_muerta[0][0] / 2.4  # t/m2 over 2.4 t/m3
    l = ['Características geométricas por barra: barra, área (m2), inercia (m4), centro de '
         'gravedad bajo la cara superior (m), excentricidad del frenado (m)',
         '**CARACT_GEOM']
    for e in range(1, obra.puntos + 1):
        p = [Propiedades(obra, obra.secciones[t], False)
             for t in (obra.tipo_inicio[e], obra.tipo_fin[e])]
        area = sum(x.area for x in p) / 2.0
        inercia = sum(x.inercia for x in p) / 2.0
        cdg = sum(x.cdg for x in p) / 2.0
        l.append('%4d %10.4f %10.4f %10.3f %10.3f' % (e, area, inercia, cdg,
                                                    cdg + espesor_pavimento))
    escribe(obra.carpeta, 'obra.res', l)


def genera(carpeta):
    obra = Obra(carpeta)
    escribe_caracteristicas_geometricas(obra)
    raiz = os.path.join(carpeta, 'ZIR.$SG')
    modelos = {}
    for modelo, fisurada in (('tab.$KM', True), ('svf.$KM', True), ('svnf.$KM', False)):
        viga = Viga(obra, rigideces(obra, fisurada))
        viga.fisurada = fisurada
        modelos[modelo] = (viga, casos_de_carga(obra, viga))
    escritas = []

    def guarda(modelo, nombre, lineas):
        escribe(os.path.join(raiz, 'obra' + modelo), nombre, lineas)
        escritas.append('obra' + modelo + '/' + nombre)

    viga, casos = modelos['tab.$KM']
    c = obra.combinaciones
    # As the frame model's envelopes take them: no favourable self weight in bending; the
    # vehicle's unfavourable factor times the web share of **TENSIONES_TANGENCIALES_MIXTAS in
    # shear.
    sin_peso_favorable = {1: lambda g: g[:1] + [0.0] + g[2:]}
    reparto = {5: lambda g: g[:2] + [g[2] * obra.reparto_almas] + g[3:]}
    guarda('tab.$KM', '!GTFLX.005', tabla_elu(obra, casos, c['TFLX'], MY,
                                              'Envolvente:Tablero a flexión.', sin_peso_favorable))
    guarda('tab.$KM', '!GTCOR.003', tabla_elu(obra, casos, c['TCOR'], VZ,
                                              'Cortante para almas pésimas.', reparto))
    for sufijo, comp in (('003', VZ), ('004', MX), ('005', MY)):
        guarda('tab.$KM', '!GINT.' + sufijo, tabla_elu(obra, casos, c['INT'], comp,
                                                       'Envolvente ELU-INTERACCION'))

    psi1 = {h: obra.factores[h][2][4] * obra.factores[h][2][2] for h in (4, 5)}
    for modelo in ('svf.$KM', 'svnf.$KM'):
        viga, casos = modelos[modelo]
        for comb, bloque_c, titulo in (('FR', 'SVFR_MX', 'Servicio: frecuente.'),
                                       ('PP', 'SVPP_MX', 'Servicio: poco probable.'),
                                       ('CP', 'SVCP_MX', 'Servicio: cuasi-permanente.')):
            guarda(modelo, '!LSV' + comb + '.001', lista_servicio(obra, c[bloque_c], comb, titulo))
            for sufijo, comp in (('004', MY), ('002', VZ)):
                guarda(modelo, '!GSV' + comb + '.' + sufijo,
                       tabla_servicio(obra, casos, c[bloque_c], comb, comp, modelo, titulo))
        guarda(modelo, '!LINDI.001', tabla_lindi('Envolvente sobrecargas'))
        for sufijo, comp in (('002', N_), ('003', MY), ('004', VZ), ('005', MX)):
            guarda(modelo, '!GINDI.' + sufijo, tabla_indi(obra, casos, comp, modelo))
        for v in range(1, obra.vanos + 1):
            u = [0.0] * (2 * (obra.puntos + 1))
            for caso in casos[4][1]:
                if caso.vano == v:
                    u = [a + psi1[4] * b for a, b in zip(u, caso.desplazamientos)]
            guarda(modelo, '!DDESP.%03d' % (2 * v), tabla_desplazamientos(obra, u))
            u = [psi1[5] * b for b in desplazamiento_vehiculo(obra, viga, v)]
            guarda(modelo, '!DDESP.%03d' % (2 * v + 2 * obra.vanos),
                   tabla_desplazamientos(obra, u))
    return obra, modelos, escritas


def comprobacion(obra, modelos):
    """The hand check of the report: the dead load on the uncracked beam."""
    viga, casos = modelos['svnf.$KM']
    cm = casos[3][1][0]
    d = obra.divisiones
    w = obra.carga_muerta[1][0] * obra.ancho[0] + sum(obra.carga_muerta[1][1:6:2])
    total = w * obra.abscisa[-1]
    reacciones = sum(cm.reacciones.values())
    L = obra.luces[1]
    mb = cm.secciones[2 * (d - 1) + 1][MY]   # end of bar d: the first pier
    mc = cm.secciones[2 * (2 * d - 1) + 1][MY]  # end of bar 2d: the second pier
    medio = cm.secciones[2 * (d + d // 2)][MY]  # start of the middle bar of span 2
    print('Carga muerta %.3f t/m sobre %.1f m: %.2f t; suma de reacciones %.2f t'
          % (w, obra.abscisa[-1], total, reacciones))
    print('Vano 2 (L = %.1f m): wL2/8 = %.2f mt; momentos en pilas %.2f y %.2f mt;'
          % (L, w * L * L / 8.0, mb, mc))
    print('  centro de vano %.2f mt = wL2/8 + (Mb + Mc)/2 = %.2f mt'
          % (medio, w * L * L / 8.0 + (mb + mc) / 2.0))


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, 'data', 'ejemplos', 'zevu')
    obra, modelos, escritas = genera(carpeta)
    print('obra.res')
    for e in escritas:
        print('ZIR.$SG/' + e)
    comprobacion(obra, modelos)


if __name__ == '__main__':
    main()
