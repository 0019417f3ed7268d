#!/usr/bin/env python3
"""Frame-program results of the twin-girder example job (data/ejemplos/bijacena/viaducto.RUd).

The twin-girder program writes the input of an external frame program and reads back its results:
rich-text tables "viaducto.K4P/OUT/Output_<n>.rtf", which its "RTF a TXT" turns into the text
tables "<TABLE>_<case>.txt" that the checks read, and the section-properties listing
"viaducto.K4P/RES/KMS.OUT" that the ULS and SLS windows compare with the section tables. That
program is not part of the suite, so this script stands in for it with example values, worked out
by a beam-line analysis of the job's deck. They are example values, not a design: plausible in
size and sign and consistent with each other, so that every step of the program can be run and
its listings and charts read.

Method
- Deck: three spans of 36, 48 and 36 m on rigid supports, six equal bars a span (the job's
  stations), two steel girders 7 m apart under a 12 m slab. Each girder is one continuous beam
  (Euler-Bernoulli elements between stations, the bars beside the piers cut where the cracked
  zones end; displacement method, rotations free at every support): the "beam line". Each
  girder takes half of the deck's loads, except the trucks, shared by the lever rule between the
  girders from their eccentricity.
- Sections: at each station those of the program's section step, whose tables (".SPI", ".S0F",
  ".SFF", ".ULF") hold them: the steel girder of the job's plates (flanges, web and the two
  halves of the longitudinal stiffener, a station at the shared end of two stretches taking the
  first), the slab that belongs to the girder (6 m, a band over the haunch) reduced for shear
  lag, the bottom slab (0.25 m over the girder's half of the space between the webs, reduced
  alike) and the bars of both slabs, homogenised to the top-slab concrete. Depths are measured
  from the slab's top face; the girder ends 2.40 m below it.
- Global analysis, cracked (EN 1994-2 5.4.2.3): over 15 % of each span on each side of every
  interior support (5.4 m into the 36 m spans, 7.2 m into the 48 m span) the slab's concrete is
  left out and the girder has the cracked section of its support (plates, bottom slab and the
  bars of both slabs); elsewhere the uncracked section, each bar the mean of its two stations
  (or its one station outside the zone).
- Modular ratios (EN 1994-2 5.4.2.2): n0 = Ea/Ecm = 6.38 (Ea 2 100 000 kp/cm2, Ecm of the job's
  concrete of 300 kp/cm2 by its model 1, 190 000 sqrt(fck) t/m2) for the variable actions and the
  settlements; nL = n0 (1 + psi_L phi_t) = 3.75 n0 = 23.9 for the permanent loads, with
  psi_L = 1.1 and phi_t = 2.5, the creep coefficient of the job's "**PARAMETROS_REOLOGICOS" (the
  one the program takes for time infinity; its section tables take (1 + phi chi) n0 = 3 n0 with
  the job's ageing coefficient chi = 0.8). Both concretes creep alike. The secondary moments of
  shrinkage are not in the tables.
- Loads per girder (kN, m): steel 78.5 kN/m3 x the plates' area x 1.10 (welds, stiffeners);
  intermediate diaphragms 8.3 kN at each diaphragm (2, 3 and 2 a span, evenly spaced); bottom
  slab 21.9 kN/m; top slab 41.4 kN/m, cast in two phases (spans first, then the pier zones);
  dead load 23 kN/m (pavement and parapets of "**CARGAS"); uniform live load 22 kN/m per span;
  the truck of "**CARRO_TIPO" (four 150 kN axles 1.5 m apart, three quarters on girder 2 at its
  eccentricity of 1.75 m to the right) moved along the deck in steps of 0.5 m; a settlement of
  10 mm of each support in turn. Each self-weight phase acts on the section that carries it (the
  bare steel; then the steel with the bottom slab on the bars cast with it; then the composite
  section, uncracked, of the spans cast first), at nL; the dead load acts on the cracked girder
  at nL (at n0 for time zero), the live loads and settlements on the cracked girder at n0.
- Envelopes (the program's names): ELU 1.35 G + 1.35 S + 1.5 (Q_uniform + Q_truck), G taken
  at 1.35 where it is unfavourable and at 1.00 where it is favourable (at each section, for the
  maximum and the minimum alike); ELSPP (rare) G + S + Q; ELSFR (frequent)
  G + S + 0.4 Q_uniform + 0.75 Q_truck; ELSCP (quasi-permanent) G + S + 0.2 Q_uniform; ELSSCFR the
  frequent live loads alone; "0" and "I" (time zero and infinity) differ in the ratio of the
  dead load, n0 and nL; ELU takes the permanent loads at nL. For each section the variable
  cases (each span's uniform load, each truck position, each settlement) that increase the
  enveloped force are added; the other five forces of a row are those of the same cases
  (concomitant).
- Supports: the vertical bar over each bearing carries the girder's reaction; each pier has two
  circular shafts 1.8 m across, 12 and 14 m high, which share the reactions of both girders, a
  braking force of 360 kN and a transverse wind of 2 kN/m2 on a 3 m deep deck.
- Diaphragm distortion (ELUDISTORSION): the moment of a diaphragm profile is that of the truck's
  share carried across between the girders, 0.05 x 600 kN x 7 m x 1.35, spread over the
  diaphragms of its span.
- Deflections (mm, upwards positive): FlechasTcero the self-weight phases, the dead load and a
  fifth of the uniform live load on the sections above; FlechasTinfinito the same with the
  long-term section under all of it; the load test ("**PRUEBA_DE_CARGA": the trucks of
  "**CAMION_TIPO_PDC" at their positions and eccentricities) on the short-term section.
  Longitudinal movements for the piers: temperature +20 degrees and shrinkage 350e-6 about the
  middle of the deck, braking 3 mm.
- Section-properties listing: EI of every girder section of the four models of the frame
  program: the steel ("PC1"), the composite at n0 ("ELST0") and at nL ("ELSTINF"), and the
  ultimate-limit-state sections ("ELU", the slabs reduced by min(1, 2 beta) instead of beta, as
  the program's; no case runs on them); the
  stations of the program's support zones (here the pier stations) cracked, the others whole,
  as its tables. They equal the tables' except at time infinity (nL against 3 n0).

Text layouts (those the program's readers take; values in kN, kN m, mm, mrad):
  envelope "<C>_<E>.txt": per bar " <bar> <E>/<c> x N Vy Vz Tx My Mz" (minimum row), " <E>/<c> N
  Vy Vz Tx My Mz" (maximum row), " ---", once per section of the bar (the bar number only on the
  first), and an empty line; node tables "MOMENTOS_<case>.txt" and "DESPLAZAMIENTOS_<case>.txt":
  per bar " <bar> <case> x N Vy Vz Tx My Mz" (or ux uy uz rx ry rz), one more line a section
  without the bar and case, " ---" and an empty line. Bars: girder g, bar b: 100000 + 1000 g + b;
  bearing bar of girder g at station s: 600000 + 1000 g + s; pier p, shaft j: 10000 + 100 p + j;
  profile k of the diaphragm between girders 1 and 2 at station s: (k + 2) 100000 + 2000 + s.
  Each table is wrapped in a rich-text file whose fourth line is its title and whose sixth,
  seventh or eighth line ends with its case, as the program's conversion reads them.

Usage: python3 scripts/ejemplos/resultados_bijacena.py [example folder]
(default data/ejemplos/bijacena beside this script's repository). Standard library only.
"""

import math
import os
import sys

# ---------------------------------------------------------------------------------------------
# The job (kept in step with viaducto.RUd; checked against it below)

SPANS = [36.0, 48.0, 36.0]
DIV = 6
GIRDERS = 2
SPACING = 7.0                   # m between the girders
OVERHANG = 2.5                  # m from each girder to its deck edge
NODES = len(SPANS) * DIV + 1    # stations
BARS = NODES - 1
X = []                          # abscissa of each station (index 0 = station 1)
_x0 = 0.0
for _L in SPANS:
    for _k in range(DIV):
        X.append(_x0 + _L * _k / DIV)
    _x0 += _L
X.append(_x0)
SUPPORTS = [i * DIV for i in range(len(SPANS) + 1)]   # node indices of the supports
PIERS = SUPPORTS[1:-1]

# Materials: structural steel and bars 2 100 000 kp/cm2, deck and bottom-slab concrete of
# 300 kp/cm2 with the job's Ec model 1 (190 000 sqrt(fck) t/m2).
EA = 2.1e8                      # kN/m2
EC = 10.0 * 190000.0 * math.sqrt(300.0)   # kN/m2
N0 = EA / EC                    # short-term modular ratio
PHI = 2.5                       # creep coefficient of "**PARAMETROS_REOLOGICOS"
CHI = 0.8                       # its ageing coefficient (the tables' 1 + phi chi)
PSI_L = 1.1                     # creep multiplier of permanent loads
K_LONG = 1.0 + PSI_L * PHI      # nL / n0 for permanent loads
CRACKED = 0.15                  # cracked length each side of an interior support / span

CANTO = 2.40                    # m, slab top to girder bottom
SLAB = (0.20, 0.15, 0.50, 0.80, 0.10)   # a, b, c, d, e of "[LOSA SUPERIOR BJ m]"
BOTTOM_SLAB = [(0.25, 30.0, 44.0), (0.25, 76.0, 90.0)]   # thickness, from, to
# Bar layers: (diameter mm, spacing m, cover m, from, to) for each definition of the layer.
TOP_BARS = [[(16, 0.15, 0.05, 0.0, 120.0)],
            [(16, 0.15, 0.05, 0.0, 30.0), (20, 0.10, 0.05, 30.0, 44.0),
             (16, 0.15, 0.05, 44.0, 76.0), (20, 0.10, 0.05, 76.0, 90.0),
             (16, 0.15, 0.05, 90.0, 120.0)]]
BOTTOM_BARS = [[(12, 0.20, 0.04, 30.0, 44.0), (12, 0.20, 0.04, 76.0, 90.0)]]

# Plates: (width mm, thickness mm, from x, to x); the web (thickness mm, from, to).
TOP_FLANGE = [(700, 30, 0, 30), (700, 50, 30, 44), (700, 30, 44, 76), (700, 50, 76, 90),
              (700, 30, 90, 120)]
BOTTOM_FLANGE = [(900, 40, 0, 30), (900, 70, 30, 44), (900, 45, 44, 76), (900, 70, 76, 90),
                 (900, 40, 90, 120)]
WEB = [(18, 0, 30), (20, 30, 90), (18, 90, 120)]
STIFFENER = (180, 15, 0.60)     # width, thickness mm; depth of its top (m)
FLANGE_TOP = 0.35               # m, depth of the top flange's top face

# Construction: the bars cast with the bottom slab and with the top slab's second phase.
BOTTOM_SLAB_BARS = [6, 7, 12, 13]
TOP_SLAB_PHASE1 = [b for b in range(1, BARS + 1) if b not in (6, 7, 12, 13)]

# Loads per girder.
W_BOTTOM_SLAB = 21.9
W_TOP_SLAB = 41.4
W_DEAD = 23.0
W_LIVE = 22.0
TRUCK_AXLES = [150.0] * 4
TRUCK_SPACING = 1.5
TRUCK_SHARE = {1: 0.25, 2: 0.75}
DIAPHRAGMS = [2, 3, 2]
W_DIAPHRAGM = 8.3
SETTLEMENT = 0.010
BRAKING = 360.0
PIER_HEIGHTS = [12.0, 14.0]
SHAFT_WEIGHT = math.pi * 0.9 ** 2 * 25.0
WIND_SHAFT = 2.0 * 3.0 * (SPANS[0] + SPANS[1]) / 2.0 / 4.0

# Load test of the job: truck axles (kN) from the rear, spacings, rear overhang; tests.
PDC_AXLES = [70.0, 155.0, 155.0]
PDC_SPACINGS = [3.5, 1.35]
PDC_REAR = 8.5 - 1.5 - sum(PDC_SPACINGS)
PDC_TESTS = [[(52.0, -1.75), (52.0, 1.75), (42.0, -1.75), (42.0, 1.75)],
             [(12.0, -1.75), (12.0, 1.75)]]


def check_job(folder):
    """Stops when the job's spans, divisions or girders are not those above."""
    with open(os.path.join(folder, "viaducto.RUd"), encoding="cp1252") as f:
        lines = [l.strip() for l in f]
    general = lines[lines.index("**DATOS_GENERALES") + 1].split()
    girders = lines[lines.index("[TABLERO VIGAS BJ m]") + 1].split()
    creep = lines[lines.index("**PARAMETROS_REOLOGICOS") + 1].split()
    if ([int(general[0]), int(general[1]), int(girders[0])] != [len(SPANS), DIV, GIRDERS] or
            [float(creep[1]), float(creep[2])] != [PHI, CHI]):
        sys.exit("viaducto.RUd does not hold the deck of this script")


# ---------------------------------------------------------------------------------------------
# Sections of a station, as the program's section step builds them (its tables ".SPI", ".ULF",
# ".S0F", ".SFF" hold them): the slab that belongs to each girder idealised as a band over a
# haunch, its width reduced for shear lag, the plates, the bottom slab and the bar layers of the
# station, homogenised to the top-slab concrete. Two families: "ELU" (width r b, r = min(1,
# 2 beta)) and "ELS" (width beta b, the bottom slab and the bars over the same share); the beam
# line runs on the "ELS" family, the one the frame model gives its time-zero and time-infinity
# girders, and lists "ELU" for the frame program's ULS sections. Depths are positive downwards
# from the top face of the slab; a part is (area, depth of its centroid, own inertia).

def stretch(table, x, first=2):
    """The first definition of `table` whose stretch holds x (ends within 0.05 m), or None."""
    for row in table:
        if row[first] - 0.05 <= x <= row[first + 1] + 0.05:
            return row
    return None


def in_bottom_slab(x):
    return stretch(BOTTOM_SLAB, x, 1) is not None


def beta_span(b0, L):
    k = b0 / (0.7 * L)
    beta = 1.0 if k < 0.05 else 1.0 / (1.0 + 6.4 * k * k)
    en = 1.0 if k <= 0.02 else (1.0 / (1.0 + 6.4 * k * k) if k <= 0.7 else 1.0 / (5.9 * k))
    return min(beta, en)


def beta_support(b0, L1, L2):
    k = b0 / (0.25 * (L1 + L2))
    if k <= 0.02:
        beta = 1.0
    elif k < 0.05:
        beta = 1.0 - (k - 0.02) * 0.233 / 0.03
    else:
        beta = 1.0 / (1.0 + 6.0 * k + 1.6 * k * k)
    if k <= 0.02:
        en = 1.0
    elif k <= 0.7:
        en = 1.0 / (1.0 + 6.0 * (k - 1.0 / (2500.0 * k)) + 1.6 * k * k)
    else:
        en = 1.0 / (8.6 * k)
    return min(beta, en)


def beta_end(b0, L):
    Le = 0.85 * L
    b1 = beta_span(b0, Le / 0.7)
    k = b0 / Le
    beta = min(b1, (0.55 + 0.025 / k) * b1)
    en1 = 1.0 if k <= 0.02 else (1.0 / (1.0 + 6.4 * k * k) if k <= 0.7 else 1.0 / (5.9 * k))
    en = en1 if k <= 0.02 else min(en1, (0.55 + 0.025 / k) * en1)
    return min(beta, en)


def beta_station(i):
    """Shear-lag factor of the slab at station index i: the end, support and span values, the
    first quarter of a span beside an end or a support going over to the span value."""
    b0 = (SPACING / 2.0 + OVERHANG) / 2.0
    last = NODES - 1
    q = DIV // 4
    span = min(i // DIV, len(SPANS) - 1)
    beta = beta_span(b0, SPANS[span])
    if i == 0 or i == last:
        beta = beta_end(b0, SPANS[0] if i == 0 else SPANS[-1])
    elif i in PIERS:
        k = PIERS.index(i)
        beta = beta_support(b0, SPANS[k], SPANS[k + 1])
    elif 0 < i <= q:
        e = beta_end(b0, SPANS[0])
        beta = e + (X[i] / X[q]) * (beta_span(b0, SPANS[0]) - e)
    elif last - q <= i < last:
        e = beta_end(b0, SPANS[-1])
        beta = e + (X[last] - X[i]) / (X[last] - X[last - q]) * (beta_span(b0, SPANS[-1]) - e)
    else:
        for k, p in enumerate(PIERS):
            a = beta_support(b0, SPANS[k], SPANS[k + 1])
            if p < i <= p + q:
                beta = a + (X[i] - X[p]) / (X[p + q] - X[p]) * (beta_span(b0, SPANS[k + 1]) - a)
            if p - q <= i < p:
                beta = a + (X[p] - X[i]) / (X[p] - X[p - q]) * (beta_span(b0, SPANS[k]) - a)
    return min(beta, 1.0)


def in_support_zone(i):
    """The program's support zone: a station closer to a pier than 0.15 of the span between."""
    for k, p in enumerate(PIERS):
        if X[p] - CRACKED * SPANS[k] < X[i] < X[p] + CRACKED * SPANS[k + 1]:
            return True
    return False


def slab_section(W, t, d, h, y_about=None):
    """Area, centroid depth and inertia of the idealised slab of width W (band t over a haunch
    down to width d at depth h); the inertia about y_about when given."""
    A = W * t + (W + d) * (h - t) / 2.0
    ytr = (h - t) * (2.0 * d + W) / (3.0 * (d + W)) + t
    y = t * t * W / (2.0 * A) + ytr * (W + d) * (h - t) / (2.0 * A)
    yi = y if y_about is None else y_about
    I = (W * t ** 3 / 12.0 + (t / 2.0 - yi) ** 2 * W * t +
         (h - t) ** 3 * (W * W + 4.0 * W * d + d * d) / (36.0 * (W + d)) +
         (ytr - yi) ** 2 * (W + d) * (h - t) / 2.0)
    return A, y, I


def rect(width, top, bottom):
    """A rectangle part between two depths."""
    h = bottom - top
    return (width * h, (top + bottom) / 2.0, width * h ** 3 / 12.0)


def station_parts(i, family):
    """The parts of a girder's section at station index i, by kind: "acero" (plates and the two
    halves of the stiffener), "losa" (the top slab), "fondo" (the bottom slab), "barras" and
    "barras_fondo" (the bars of the top and of the bottom slab)."""
    x = X[i]
    a, b, c, d, e = SLAB
    h = a + b
    W = SPACING / 2.0 + OVERHANG
    A_g = ((SPACING / 2.0 + d / 2.0) * (h - e) + (c / 2.0 + d) * e +
           (a + b / 2.0) * (OVERHANG - d / 2.0))
    t = (A_g - h * (W + d) / 2.0) / ((W - d) / 2.0)
    beta = beta_station(i)
    r = min(1.0, 2.0 * beta)
    # The ultimate-limit-state slab (width r W); its centroid is the one both families keep.
    t_u = t + (h - t) * (1.0 - r) * (W / 2.0) / (W / 2.0 - d)
    A_u, y_u, I_u = slab_section(r * W, t_u, d, h)
    if family == "ELU":
        red, Ws, slab = r, r * W, (A_u, y_u, I_u)
    else:
        Ws = beta * W
        t_s = t + (h - t) * (1.0 - beta) * (W / 2.0) / (W / 2.0 - d)
        A_s, y_s, _ = slab_section(Ws, t_s, d, h)
        slab = (A_s, y_s, slab_section(Ws, t_s, d, h, y_u)[2])
        red = beta
    bt, tt, _, _ = stretch(TOP_FLANGE, x)
    bb, tb, _, _ = stretch(BOTTOM_FLANGE, x)
    tw = stretch(WEB, x, 1)[0] / 1e3
    bt, tt, bb, tb = bt / 1e3, tt / 1e3, bb / 1e3, tb / 1e3
    y_sup = FLANGE_TOP + tt
    y_inf = CANTO - tb
    sb, st, sy = STIFFENER[0] / 1e3, STIFFENER[1] / 1e3, STIFFENER[2]
    steel = [rect(bt, FLANGE_TOP, y_sup), rect(bb, y_inf, CANTO), rect(tw, y_sup, y_inf),
             rect(sb / 2.0, sy, sy + st), rect(sb / 2.0, sy, sy + st)]
    bottom, bars, bottom_bars = [], [], []
    for layer in TOP_BARS:
        dfn = stretch(layer, x, 3)
        if dfn:
            phi, sp, cover = dfn[0], dfn[1], dfn[2]
            bars.append((phi * math.pi * phi / 400.0 * Ws / sp / 1e4, cover, 0.0))
    bs = stretch(BOTTOM_SLAB, x, 1)
    if bs:
        f = bs[0]
        B = (SPACING - tw) / 2.0 * red
        bottom.append(rect(B, y_inf - f, y_inf))
        for layer in BOTTOM_BARS:
            dfn = stretch(layer, x, 3)
            if dfn and dfn[2] != 0.0:
                phi, sp, cover = dfn[0], dfn[1], dfn[2]
                depth = y_inf - f + cover if cover > 0 else y_inf + cover
                bottom_bars.append((phi * math.pi * phi / 400.0 * B / sp / 1e4, depth, 0.0))
    return {"acero": steel, "losa": [slab], "fondo": bottom, "barras": bars,
            "barras_fondo": bottom_bars}


def combine(parts):
    """(A, I about the centroid) of weighted parts (factor, (a, y, i0))."""
    A = sum(f * p[0] for f, p in parts)
    y = sum(f * p[0] * p[1] for f, p in parts) / A
    return A, sum(f * (p[2] + p[0] * (p[1] - y) ** 2) for f, p in parts)


def section(i, model, family="ELS"):
    """(A m2, I m4) homogenised to steel of a girder's section at station index i. Models:
    "acero" the plates; "fondo" the plates with the bottom slab and its bars; "fisurada" the
    cracked composite section (the slab's concrete left out, its bars kept) and "entera" the
    uncracked one. The last three are worked out homogenised to the top-slab concrete, with the
    time factor k given as (model, k): 1 short term, K_LONG for permanent loads (1 + PHI CHI
    gives the program's tables at time infinity); the modulus of both concretes is then Ec / k."""
    model, k = model if isinstance(model, tuple) else (model, 1.0)
    p = station_parts(i, family)
    if model == "acero":
        return combine([(1.0, q) for q in p["acero"]])
    n = N0 * k
    weighted = ([(n, q) for q in p["acero"]] + [(1.0, q) for q in p["fondo"]] +
                [(n, q) for q in p["barras_fondo"]])
    if model != "fondo":
        weighted += [(n, q) for q in p["barras"]]
    if model == "entera":
        weighted += [(1.0, q) for q in p["losa"]]
    A, I = combine(weighted)
    return A / n, I / n


def section_ei(i, model, family="ELS"):
    return EA * section(i, model, family)[1]


def steel_weight(i):
    """kN/m of one girder's plates at station index i, 10 % more for welds and stiffeners."""
    return 78.5 * 1.10 * sum(q[0] for q in station_parts(i, "ELS")["acero"])


# ---------------------------------------------------------------------------------------------
# The beam line's elements and their stiffness
#
# The composite stages are a cracked analysis: over 15 % of each span on each side of every
# interior support the slab's concrete is left out (the girder, the bottom slab and the bars of
# both slabs), elsewhere the whole slab counts. The zone ends fall inside the bars next to the
# piers, so those bars are cut there into two elements; the tables still give the stations.
# Within a zone the section is that of its support (the plates, bottom slab and bars of the job
# are those of the support over all of it); outside, a bar takes the mean of its stations'
# sections, or the one station it has outside the zone.

ZONES = [(X[p] - CRACKED * SPANS[k], X[p] + CRACKED * SPANS[k + 1], p)
         for k, p in enumerate(PIERS)]
XE = sorted(set(X + [a for a, _, _ in ZONES] + [b for _, b, _ in ZONES]))   # element nodes
STATION_NODE = [XE.index(x) for x in X]
ELEMENTS = [(e, next(b for b in range(BARS) if X[b] <= XE[e] < X[b + 1]))
            for e in range(len(XE) - 1)]   # (element, its bar)


def zone_of(x):
    """The support index of the cracked zone that holds x (strictly), or None."""
    for a, b, p in ZONES:
        if a < x < b:
            return p
    return None


def stiffness(model):
    """EI (kN m2) of each element. Models: "acero" the steel girder; "fase_fondo" (under the top
    slab's first phase) steel and bottom slab on the bars where that slab was cast, steel on the
    others; "fase_losa" (under its second phase) the uncracked composite girder on the bars of the
    first phase, steel and bottom slab on the others; ("fisurado", k) the cracked analysis of the
    composite girder with the time factor k, "corto" (k = 1) or "largo" (k = K_LONG). The
    construction phases carry permanent loads: their concrete is taken at K_LONG."""
    model = {"corto": ("fisurado", 1.0), "largo": ("fisurado", K_LONG)}.get(model, model)
    memo = {}

    def ei(i, m):
        if (i, m) not in memo:
            memo[(i, m)] = section_ei(i, m)
        return memo[(i, m)]

    out = []
    for e, b in ELEMENTS:
        ends = (b, b + 1)
        if model == "acero":
            out.append(sum(ei(i, "acero") for i in ends) / 2)
        elif model == "fase_fondo":
            m = ("fondo", K_LONG) if b + 1 in BOTTOM_SLAB_BARS else "acero"
            out.append(sum(ei(i, m) for i in ends) / 2)
        elif model == "fase_losa":
            m = ("entera", K_LONG) if b + 1 in TOP_SLAB_PHASE1 else ("fondo", K_LONG)
            out.append(sum(ei(i, m) for i in ends) / 2)
        else:
            k = model[1]
            p = zone_of((XE[e] + XE[e + 1]) / 2)
            if p is not None:
                out.append(ei(p, ("fisurada", k)))
            else:
                outside = [i for i in ends if zone_of(X[i]) is None]
                out.append(sum(ei(i, ("entera", k)) for i in outside) / len(outside))
    return out


# ---------------------------------------------------------------------------------------------
# The beam line: displacement method, two degrees of freedom (v up, rotation) a node

def element_matrix(ei, L):
    k = ei / L ** 3
    return [[12 * k, 6 * L * k, -12 * k, 6 * L * k],
            [6 * L * k, 4 * L * L * k, -6 * L * k, 2 * L * L * k],
            [-12 * k, -6 * L * k, 12 * k, -6 * L * k],
            [6 * L * k, 2 * L * L * k, -6 * L * k, 4 * L * L * k]]


def solve(ei, q=None, points=(), settle=None):
    """Girder of elements of stiffness ei[e] under uniform loads q[b] (kN/m, downwards) on its
    bars, point loads (x, P downwards) and a settled support (station index, metres). Returns
    M[b] = (start, end), V[b] = (start, end) at the bars' ends with sagging moments positive and
    V = dM/dx, reactions at the supports (up) and the deflections of the stations (mm, up)."""
    ne = len(ELEMENTS)
    nd = 2 * (ne + 1)
    K = [[0.0] * nd for _ in range(nd)]
    F = [0.0] * nd
    fixed = [[0.0] * 4 for _ in range(ne)]   # end forces of the element held at its ends
    for e, b in ELEMENTS:
        L = XE[e + 1] - XE[e]
        ke = element_matrix(ei[e], L)
        dofs = [2 * e, 2 * e + 1, 2 * e + 2, 2 * e + 3]
        for i in range(4):
            for j in range(4):
                K[dofs[i]][dofs[j]] += ke[i][j]
        w = q[b] if q else 0.0
        if w:
            fe = [w * L / 2, w * L * L / 12, w * L / 2, -w * L * L / 12]
            for i in range(4):
                fixed[e][i] += fe[i]
    for xp, P in points:
        if xp < 0 or xp > X[-1]:
            continue
        e = min(max(i for i in range(ne) if XE[i] <= xp + 1e-9), ne - 1)
        L = XE[e + 1] - XE[e]
        a = xp - XE[e]
        c = L - a
        fe = [P * c * c * (3 * a + c) / L ** 3, P * a * c * c / L ** 2,
              P * a * a * (a + 3 * c) / L ** 3, -P * a * a * c / L ** 2]
        for i in range(4):
            fixed[e][i] += fe[i]
    for e in range(ne):
        for i, d in enumerate([2 * e, 2 * e + 1, 2 * e + 2, 2 * e + 3]):
            F[d] -= fixed[e][i]
    # Supports: v prescribed (0, or the settlement).
    prescribed = {2 * STATION_NODE[s]: 0.0 for s in SUPPORTS}
    if settle is not None:
        prescribed[2 * STATION_NODE[settle[0]]] = -settle[1]
    free = [d for d in range(nd) if d not in prescribed]
    u = [0.0] * nd
    for d, val in prescribed.items():
        u[d] = val
    A = [[K[i][j] for j in free] for i in free]
    rhs = [F[i] - sum(K[i][d] * v for d, v in prescribed.items()) for i in free]
    sol = gauss(A, rhs)
    for i, d in enumerate(free):
        u[d] = sol[i]
    # f: shear up and moment counter-clockwise at each end, acting on the element.
    f = []
    for e in range(ne):
        ke = element_matrix(ei[e], XE[e + 1] - XE[e])
        ue = u[2 * e:2 * e + 4]
        f.append([sum(ke[i][j] * ue[j] for j in range(4)) + fixed[e][i] for i in range(4)])
    M, V = [], []
    for b in range(BARS):
        first, last = STATION_NODE[b], STATION_NODE[b + 1] - 1
        M.append((-f[first][1], f[last][3]))
        V.append((f[first][0], -f[last][2]))
    R = []
    for s in SUPPORTS:
        n = STATION_NODE[s]
        R.append((f[n][0] if n < ne else 0.0) + (f[n - 1][2] if n > 0 else 0.0))
    v = [u[2 * STATION_NODE[i]] * 1000.0 for i in range(NODES)]
    return M, V, R, v


def gauss(A, b):
    n = len(b)
    M = [row[:] + [b[i]] for i, row in enumerate(A)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(M[r][c]))
        M[c], M[p] = M[p], M[c]
        for r in range(c + 1, n):
            f = M[r][c] / M[c][c]
            if f:
                for k in range(c, n + 1):
                    M[r][k] -= f * M[c][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (M[r][n] - sum(M[r][k] * x[k] for k in range(r + 1, n))) / M[r][r]
    return x


class Result:
    """Forces of one load case on one girder: M, V at the bar ends, R, deflections."""

    def __init__(self, M, V, R, v):
        self.M, self.V, self.R, self.v = M, V, R, v

    def scaled(self, f):
        return Result([(a * f, b * f) for a, b in self.M], [(a * f, b * f) for a, b in self.V],
                      [r * f for r in self.R], [d * f for d in self.v])

    def __add__(self, o):
        return Result([(a + c, b + d) for (a, b), (c, d) in zip(self.M, o.M)],
                      [(a + c, b + d) for (a, b), (c, d) in zip(self.V, o.V)],
                      [a + b for a, b in zip(self.R, o.R)], [a + b for a, b in zip(self.v, o.v)])


def case(ei, **kw):
    return Result(*solve(ei, **kw))


def zero():
    return Result([(0.0, 0.0)] * BARS, [(0.0, 0.0)] * BARS, [0.0] * len(SUPPORTS), [0.0] * NODES)


# ---------------------------------------------------------------------------------------------
# Load cases of a girder

def permanent_cases():
    """Self-weight phases in the order the pre-processor numbers them (1 top slab spans, 2 top
    slab at the piers, 3 piers and lintels, 4 bottom slab, 5 girders, 6 diaphragms) and the
    dead load, each on the section that carries it."""
    steel = stiffness("acero")
    bottom = stiffness("fase_fondo")
    # After the first top-slab phase the spans are composite (their slab several weeks old).
    mixed = stiffness("fase_losa")
    q_steel = [(steel_weight(b) + steel_weight(b + 1)) / 2 for b in range(BARS)]
    q_bottom = [W_BOTTOM_SLAB if in_bottom_slab((X[b] + X[b + 1]) / 2) else 0.0
                for b in range(BARS)]
    q_top1 = [W_TOP_SLAB if b + 1 in TOP_SLAB_PHASE1 else 0.0 for b in range(BARS)]
    q_top2 = [0.0 if b + 1 in TOP_SLAB_PHASE1 else W_TOP_SLAB for b in range(BARS)]
    diaphragms = []
    for i, (L, n) in enumerate(zip(SPANS, DIAPHRAGMS)):
        x0 = X[SUPPORTS[i]]
        diaphragms += [(x0 + L * k / (n + 1), W_DIAPHRAGM) for k in range(1, n + 1)]
    phases = [case(bottom, q=q_top1), case(mixed, q=q_top2), zero(),
              case(steel, q=q_bottom), case(steel, q=q_steel), case(steel, points=diaphragms)]
    return phases


def dead_case(model):
    return case(stiffness(model), q=[W_DEAD] * BARS)


def span_cases(model, w):
    """A uniform load w on each span alone."""
    ei = stiffness(model)
    out = []
    for i in range(len(SPANS)):
        q = [w if SUPPORTS[i] <= b < SUPPORTS[i + 1] else 0.0 for b in range(BARS)]
        out.append(case(ei, q=q))
    return out


def truck_cases(model, share):
    ei = stiffness(model)
    out = []
    x = -TRUCK_SPACING * (len(TRUCK_AXLES) - 1)
    while x <= X[-1]:
        pts = [(x + k * TRUCK_SPACING, P * share) for k, P in enumerate(TRUCK_AXLES)]
        out.append(case(ei, points=pts))
        x += 0.5
    return out


def settlement_cases(model):
    ei = stiffness(model)
    return [case(ei, settle=(s, SETTLEMENT)) for s in SUPPORTS]


# ---------------------------------------------------------------------------------------------
# Envelopes: per bar end, the enveloped force at its least and greatest with concomitant forces

def envelope(base, groups, pick):
    """base: Result of the permanent part, or a list of them (the permanent part with each of its
    partial factors: at each section the maximum takes the one that gives the most, the minimum
    the one that gives the least, as the factor of an unfavourable or a favourable permanent
    action); groups: lists of (factor, [Results]) where each list is one family of variable
    cases (uniform loads of each span: all may act together; truck positions: one at a time).
    pick(result, b, end) gives the enveloped value. Returns for each bar and end (min
    Result-value tuple, max ...) as dicts of M, V."""
    bases = base if isinstance(base, list) else [base]
    out = []
    for b in range(BARS):
        ends = []
        for e in range(2):
            low = min(bases, key=lambda r: pick(r, b, e))
            high = max(bases, key=lambda r: pick(r, b, e))
            lo = {"M": low.M[b][e], "V": low.V[b][e]}
            hi = {"M": high.M[b][e], "V": high.V[b][e]}
            for factor, family, together in groups:
                if together:
                    for r in family:
                        val = pick(r, b, e) * factor
                        tgt = hi if val > 0 else lo
                        tgt["M"] += r.M[b][e] * factor
                        tgt["V"] += r.V[b][e] * factor
                else:
                    vals = [pick(r, b, e) * factor for r in family]
                    imax = max(range(len(vals)), key=lambda i: vals[i])
                    imin = min(range(len(vals)), key=lambda i: vals[i])
                    if vals[imax] > 0:
                        hi["M"] += family[imax].M[b][e] * factor
                        hi["V"] += family[imax].V[b][e] * factor
                    if vals[imin] < 0:
                        lo["M"] += family[imin].M[b][e] * factor
                        lo["V"] += family[imin].V[b][e] * factor
            ends.append((lo, hi))
        out.append(ends)
    return out


def pick_m(r, b, e):
    return r.M[b][e]


def pick_v(r, b, e):
    return r.V[b][e]


def reaction_envelope(base, groups, s):
    """Least and greatest reaction at support index s (base: a Result or a list of them, as in
    envelope)."""
    bases = base if isinstance(base, list) else [base]
    lo = min(r.R[s] for r in bases)
    hi = max(r.R[s] for r in bases)
    for factor, family, together in groups:
        vals = [r.R[s] * factor for r in family]
        if together:
            hi += sum(v for v in vals if v > 0)
            lo += sum(v for v in vals if v < 0)
        else:
            hi += max(0.0, max(vals))
            lo += min(0.0, min(vals))
    return lo, hi


def deflection_envelope(groups, n):
    lo = hi = 0.0
    for factor, family, together in groups:
        vals = [r.v[n] * factor for r in family]
        if together:
            hi += sum(v for v in vals if v > 0)
            lo += sum(v for v in vals if v < 0)
        else:
            hi += max(0.0, max(vals))
            lo += min(0.0, min(vals))
    return lo, hi


# ---------------------------------------------------------------------------------------------
# Tables

def num(v, d=2):
    s = "%.*f" % (d, v)
    return "0." + "0" * d if s.startswith("-") and float(s) == 0 else s


def row(values, d=2):
    return " ".join(num(v, d) for v in values)


def girder_bar(g, b):
    return 100000 + 1000 * g + b


class Envelope:
    """The blocks of one envelope name, per component text."""

    def __init__(self, name):
        self.name = name
        self.blocks = {c: [] for c in ("Nx", "Vy", "Vz", "Tx", "My", "Mz", "Dz")}

    def add(self, comp, bar, sections):
        """sections: list of (x, min six values, max six values, decisive min, decisive max)."""
        lines = []
        for k, (x, lo, hi, dlo, dhi) in enumerate(sections):
            head = " %d " % bar if k == 0 else " "
            lines.append(head + "%s/%d %s %s" % (self.name, dlo, num(x), row(lo)))
            lines.append(" %s/%d %s" % (self.name, dhi, row(hi)))
            lines.append(" ---")
        lines.append("")
        self.blocks[comp].append(lines)


def six(N=0.0, Vy=0.0, Vz=0.0, Tx=0.0, My=0.0, Mz=0.0):
    return [N, Vy, Vz, Tx, My, Mz]


def girder_blocks(env, g, envM, envV):
    for b in range(BARS):
        L = X[b + 1] - X[b]
        for comp, envx in (("My", envM), ("Vz", envV)):
            secs = []
            for e in range(2):
                lo, hi = envx[b][e]
                secs.append((e * L, six(Vz=lo["V"], My=lo["M"]), six(Vz=hi["V"], My=hi["M"]),
                             1, 2))
            env.add(comp, girder_bar(g, b + 1), secs)


def support_blocks(env, reactions):
    """Bearing bars and pier shafts of an envelope: reactions[g][s] = (least, greatest) up."""
    for g in range(1, GIRDERS + 1):
        for si, s in enumerate(SUPPORTS):
            lo, hi = reactions[g][si]
            bar = 600000 + 1000 * g + s + 1
            h = 0.5
            secs = []
            for k in range(2):
                mn = six(N=-hi, Vz=-0.05 * hi, My=-0.05 * hi * h * k)
                mx = six(N=-lo, Vz=0.05 * hi, My=0.05 * hi * h * k)
                secs.append((h * k, mn, mx, 1, 2))
            for comp in ("Nx", "Vy", "Vz", "Tx", "My", "Mz"):
                env.add(comp, bar, secs)
    for p, s in enumerate(PIERS):
        si = SUPPORTS.index(s)
        lo = sum(reactions[g][si][0] for g in range(1, GIRDERS + 1)) / 2
        hi = sum(reactions[g][si][1] for g in range(1, GIRDERS + 1)) / 2
        height = PIER_HEIGHTS[p]
        Vz = BRAKING / 4 * env.factor
        Vy = WIND_SHAFT * env.factor
        for j in (1, 2):
            secs = []
            for k, x in enumerate((0.0, height / 2, height)):
                w = SHAFT_WEIGHT * x * env.g_factor
                mn = six(N=-hi - w, Vy=-Vy, Vz=-Vz, My=-Vz * x, Mz=-Vy * x)
                mx = six(N=-lo - w / env.g_factor, Vy=Vy, Vz=Vz, My=Vz * x, Mz=Vy * x)
                secs.append((x, mn, mx, 1, 2))
            for comp in ("Nx", "Vy", "Vz", "Tx", "My", "Mz"):
                env.add(comp, 10000 + 100 * (p + 1) + j, secs)


def node_table(case_name, per_girder, kind):
    """kind "M": per_girder[g] a Result, forces at the bar ends; "D": deflections at the nodes."""
    lines = []
    for g in range(1, GIRDERS + 1):
        r = per_girder[g]
        for b in range(BARS):
            L = X[b + 1] - X[b]
            for e in range(2):
                if kind == "M":
                    vals = six(Vz=r.V[b][e], My=r.M[b][e])
                else:
                    vals = [0.0, 0.0, r.v[b + e], 0.0, 0.0, 0.0]
                head = " %d %s " % (girder_bar(g, b + 1), case_name) if e == 0 else " "
                lines.append(head + num(e * L) + " " + row(vals))
            lines.append(" ---")
            lines.append("")
    return lines


def movement_table(case_name, ux):
    lines = []
    for g in range(1, GIRDERS + 1):
        for b in range(BARS):
            L = X[b + 1] - X[b]
            for e in range(2):
                head = " %d %s " % (girder_bar(g, b + 1), case_name) if e == 0 else " "
                lines.append(head + num(e * L) + " " + row([ux(X[b + e]), 0, 0, 0, 0, 0]))
            lines.append(" ---")
            lines.append("")
    return lines


# ---------------------------------------------------------------------------------------------
# Rich text

RTF_HEAD = ["{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}",
            "{\\colortbl;\\red0\\green0\\blue0;}",
            "\\pard\\f0\\fs16"]


def rtf(title, case_lines, lines):
    """The table as the frame program writes it: line 4 its title, then `case_lines` (the one
    ending in the case name where the conversion looks for it), then the rows."""
    out = list(RTF_HEAD) + [title] + case_lines
    for l in lines:
        out.append(("\\tab " + l + "\\par") if l.strip() else "\\par")
    out.append("}")
    return "\r\n".join(out) + "\r\n"


def rtf_envelope(comp, name, lines):
    if comp == "Dz":
        return rtf("ENVOLVENTES DE DESPLAZAMIENTO Dz\\par",
                   ["\\par", "Envolvente de desplazamientos\\par", "Envolvente: %s\\par" % name],
                   lines)
    return rtf("ENVOLVENTES DE ESFUERZOS %s" % comp,
               ["\\par", "Barra Distancia N Vy Vz Tx My Mz\\par", "\\par",
                "Envolvente: %s\\par" % name], lines)


def rtf_moments(name, lines):
    return rtf("RESULTS: MOMENTS\\par", ["\\par", "Load case: %s\\par" % name], lines)


def rtf_displacements(name, lines):
    return rtf("NODE DISPLACEMENTS - TABLE DISPLACEMENTS\\par",
               ["\\par", "\\par", "Load case: %s\\par" % name], lines)


# ---------------------------------------------------------------------------------------------

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data",
                                                                "ejemplos", "bijacena")
    check_job(folder)
    out_dir = os.path.join(folder, "viaducto.K4P", "OUT")
    res_dir = os.path.join(folder, "viaducto.K4P", "RES")
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(res_dir, exist_ok=True)
    for f in os.listdir(out_dir):
        if f.startswith("Output_"):
            os.remove(os.path.join(out_dir, f))

    phases = permanent_cases()
    G1 = zero()
    for p in phases:
        G1 = G1 + p
    dead = {"0": dead_case("corto"), "I": dead_case("largo")}
    live = span_cases("corto", W_LIVE)
    settle = settlement_cases("corto")
    trucks = {g: truck_cases("corto", TRUCK_SHARE[g]) for g in range(1, GIRDERS + 1)}

    files = []   # (text of the rtf)

    def combos(g, t):
        """name -> (base at max, base at min, variable groups, factor on variable actions,
        factor on G at max) of girder g at time t."""
        G = G1 + dead[t]
        S = (1.0, settle, True)
        return {
            # The self weight and dead load at 1.35 where they are unfavourable, at 1.00 where
            # they are favourable, for the maximum and the minimum alike.
            "ELU": ([G.scaled(1.35), G], [G.scaled(1.35), G],
                    [(1.35, settle, True), (1.5, live, True), (1.5, trucks[g], False)]),
            "ELSPP": (G, G, [S, (1.0, live, True), (1.0, trucks[g], False)]),
            "ELSFR": (G, G, [S, (0.4, live, True), (0.75, trucks[g], False)]),
            "ELSCP": (G, G, [S, (0.2, live, True)]),
            "ELSSCFR": (zero(), zero(), [(0.4, live, True), (0.75, trucks[g], False)]),
        }

    def env_of(name, g, t, pick):
        hi_base, lo_base, groups = combos(g, t)[name]
        hi = envelope(hi_base, groups, pick)
        lo = envelope(lo_base, groups, pick)
        return [[(lo[b][e][0], hi[b][e][1]) for e in range(2)] for b in range(BARS)]

    envelopes = []
    for env_name, combo, t, factor, gfac, supports in (
            ("ELU", "ELU", "I", 1.5, 1.35, True),
            ("ELSFR0F", "ELSFR", "0", 1.0, 1.0, False),
            ("ELSFRIF", "ELSFR", "I", 1.0, 1.0, False),
            ("ELSPP0F", "ELSPP", "0", 1.0, 1.0, False),
            ("ELSPPIF", "ELSPP", "I", 1.0, 1.0, True),
            ("ELSCP", "ELSCP", "I", 1.0, 1.0, False),
            ("ELSSCFR", "ELSSCFR", "0", 1.0, 1.0, False)):
        env = Envelope(env_name)
        env.factor, env.g_factor = factor, gfac
        reactions = {}
        for g in range(1, GIRDERS + 1):
            girder_blocks(env, g, env_of(combo, g, t, pick_m), env_of(combo, g, t, pick_v))
            hi_base, lo_base, groups = combos(g, t)[combo]
            reactions[g] = [(reaction_envelope(lo_base, groups, si)[0],
                             reaction_envelope(hi_base, groups, si)[1])
                            for si in range(len(SUPPORTS))]
        if env_name in ("ELU", "ELSPPIF"):
            support_blocks(env, reactions)
        if env_name == "ELSSCFR":
            for g in range(1, GIRDERS + 1):
                groups = combos(g, "0")["ELSSCFR"][2]
                for b in range(BARS):
                    L = X[b + 1] - X[b]
                    secs = []
                    for e in range(2):
                        lo, hi = deflection_envelope(groups, b + e)
                        secs.append((e * L, [0, 0, lo, 0, 0, 0], [0, 0, hi, 0, 0, 0], 1, 2))
                    env.add("Dz", girder_bar(g, b + 1), secs)
        envelopes.append(env)

    for env in envelopes:
        for comp in ("My", "Vz", "Nx", "Vy", "Tx", "Mz", "Dz"):
            # The pier tables read no torsion of the ULS envelope.
            if env.blocks[comp] and (comp, env.name) != ("Tx", "ELU"):
                lines = [l for blk in env.blocks[comp] for l in blk]
                files.append(rtf_envelope(comp, env.name, lines))

    # Diaphragm distortion: the profiles of the diaphragm between the girders at every station.
    dist = Envelope("ELUDISTORSION")
    for s in range(1, NODES + 1):
        span = min((s - 1) // DIV, len(SPANS) - 1)
        m = 0.05 * sum(TRUCK_AXLES) * SPACING * 1.35 / (DIAPHRAGMS[span] + 1)
        for k in (1, 2):
            sign = 1 if k == 1 else -1
            secs = [(0.0, six(N=-0.1 * m, My=-m * sign), six(N=0.1 * m, My=m * sign), 1, 2),
                    (SPACING, six(N=-0.1 * m, My=m * sign), six(N=0.1 * m, My=-m * sign), 1, 2)]
            dist.add("My", (k + 2) * 100000 + 2000 + s, secs)
    files.append(rtf_envelope("My", "ELUDISTORSION",
                              [l for blk in dist.blocks["My"] for l in blk]))

    # Node tables.
    both = lambda r: {g: r for g in range(1, GIRDERS + 1)}
    for i, p in enumerate(phases, 1):
        files.append(rtf_moments("PPropio%d" % i, node_table("PPropio%d" % i, both(p), "M")))
    creep = dead["I"] + live[0].scaled(0.2) + live[1].scaled(0.2) + live[2].scaled(0.2)
    files.append(rtf_moments("TrostDiferido", node_table("TrostDiferido", both(creep), "M")))
    files.append(rtf_moments("CargaMuerta", node_table("CargaMuerta", both(dead["0"]), "M")))
    fifth = live[0].scaled(0.2) + live[1].scaled(0.2) + live[2].scaled(0.2)
    t0 = G1 + dead["0"] + fifth
    fifth_long = zero()
    for r in span_cases("largo", W_LIVE):
        fifth_long = fifth_long + r.scaled(0.2)
    tinf = G1.scaled(1.15) + dead["I"] + fifth_long
    files.append(rtf_displacements("FlechasTcero", node_table("FlechasTcero", both(t0), "D")))
    files.append(rtf_displacements("FlechasTinfinito",
                                   node_table("FlechasTinfinito", both(tinf), "D")))
    mid = X[-1] / 2
    for name, ux in (("Temperat", lambda x: 1.2e-5 * 20 * (x - mid) * 1000),
                     ("Reolog", lambda x: -350e-6 * (x - mid) * 1000),
                     ("Frenado", lambda x: 3.0)):
        files.append(rtf_displacements(name, movement_table(name, ux)))

    # Load test.
    short = stiffness("corto")
    for t, trucks_t in enumerate(PDC_TESTS, 1):
        per_girder = {}
        for g in range(1, GIRDERS + 1):
            pts = []
            for p, ecc in trucks_t:
                y = -ecc   # girder 1 at y = +3.5 (left), eccentricity positive to the right
                share = (y + SPACING / 2) / SPACING if g == 1 else 1 - (y + SPACING / 2) / SPACING
                u = p + PDC_REAR
                for k, P in enumerate(PDC_AXLES):
                    pts.append((u, P * share))
                    if k < len(PDC_SPACINGS):
                        u += PDC_SPACINGS[k]
            per_girder[g] = case(short, points=pts)
        name = "PDC%d" % t
        files.append(rtf_moments(name, node_table(name, per_girder, "M")))
        files.append(rtf_displacements(name, node_table(name, per_girder, "D")))

    for n, text in enumerate(files, 1):
        with open(os.path.join(out_dir, "Output_%d.rtf" % n), "w", encoding="cp1252",
                  newline="") as f:
            f.write(text)

    # Section-properties listing.
    lines = ["", "", "", "", "", "", "", "",
             "Viaducto de ejemplo - propiedades de las secciones de las barras", "",
             "Cross Section Properties", "",
             "Name A[m2] Iy[m4] Iz[m4] E[kN/m2] EI[kNm2]"]
    # The stations of the program's support zones take the cracked section, the others the
    # whole one, as its section tables; time infinity at the ratio of the permanent loads.
    for prefix, k, family in (("PC1VIGA", None, "ELS"), ("ELST0VIGA", 1.0, "ELS"),
                              ("ELSTINFVIGA", K_LONG, "ELS"), ("ELUVIGA", 1.0, "ELU")):
        for g in range(1, GIRDERS + 1):
            for s in range(NODES):
                kind = "fisurada" if in_support_zone(s) else "entera"
                a, i = section(s, "acero" if k is None else (kind, k), family)
                lines.append("%s%dSEC%d %.5f %.6f %.6f %.4E %.5E" %
                             (prefix, g, s + 1, a, i, i / 10, EA, EA * i))
    with open(os.path.join(res_dir, "KMS.OUT"), "w", encoding="cp1252", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")
    print("%d tables and KMS.OUT written in %s" % (len(files), os.path.join(folder,
                                                                             "viaducto.K4P")))


if __name__ == "__main__":
    main()
