#!/usr/bin/env python3
"""Draws the dimension pictures of the rolled-profile page (data/BitMaps/*.JPG).

    python3 section/herramientas/dibuja_perfiles.py [destination folder]

(default: data/BitMaps). Needs Pillow (Debian: python3-pil); only for authoring, the JPEGs are
kept in the repository. Each picture is the outline of a typical profile of the series, as
genera_perfiles.py builds it, with dimension lines and the letters of the table's columns.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genera_perfiles as gp  # noqa: E402

NEGRO, AZUL, FONDO, RELLENO = (0, 0, 0), (0, 0, 160), (255, 255, 255), (215, 220, 228)


def fuente(tam):
    for nombre in ("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        try:
            return ImageFont.truetype(nombre, tam)
        except OSError:
            pass
    return ImageFont.load_default()


class Lamina:
    """A picture with the outline in mm placed by a scale and an origin (pixels, y down)."""

    def __init__(self, ancho, alto, puntos, margen=(60, 40, 60, 40)):
        self.img = Image.new("RGB", (ancho, alto), FONDO)
        self.d = ImageDraw.Draw(self.img)
        self.f = fuente(15)
        ymin = min(p[0] for p in puntos)
        ymax = max(p[0] for p in puntos)
        zmin = min(p[1] for p in puntos)
        zmax = max(p[1] for p in puntos)
        izq, arr, der, aba = margen
        self.k = min((ancho - izq - der) / (ymax - ymin), (alto - arr - aba) / (zmax - zmin))
        self.x0 = izq + ((ancho - izq - der) - self.k * (ymax - ymin)) / 2 - self.k * ymin
        self.y0 = arr + ((alto - arr - aba) - self.k * (zmax - zmin)) / 2 + self.k * zmax
        self.d.polygon([self.px(p) for p in puntos], fill=RELLENO, outline=NEGRO)
        self.d.line([self.px(p) for p in puntos + puntos[:1]], fill=NEGRO, width=2)

    def px(self, p):
        return (self.x0 + self.k * p[0], self.y0 - self.k * p[1])

    def flecha(self, a, b):
        """Dimension line between two pixel points with arrow heads."""
        self.d.line([a, b], fill=AZUL, width=1)
        for p, q in ((a, b), (b, a)):
            dx, dy = q[0] - p[0], q[1] - p[1]
            n = max((dx * dx + dy * dy) ** 0.5, 1e-9)
            ux, uy = dx / n * 7, dy / n * 7
            self.d.polygon([p, (p[0] + ux - uy / 2, p[1] + uy + ux / 2),
                            (p[0] + ux + uy / 2, p[1] + uy - ux / 2)], fill=AZUL)

    def texto(self, pos, t):
        self.d.text(pos, t, fill=AZUL, font=self.f, anchor="mm")

    def cota_horizontal(self, y1, y2, z, desfase, letra):
        """Dimension of the abscissas y1..y2 (mm), drawn at the level z shifted by pixels."""
        a, b = self.px((y1, z)), self.px((y2, z))
        a, b = (a[0], a[1] + desfase), (b[0], b[1] + desfase)
        for p, q in ((self.px((y1, z)), a), (self.px((y2, z)), b)):
            self.d.line([p, q], fill=AZUL)
        self.flecha(a, b)
        self.texto(((a[0] + b[0]) / 2, a[1] + (12 if desfase > 0 else -12)), letra)

    def cota_vertical(self, z1, z2, y, desfase, letra):
        a, b = self.px((y, z1)), self.px((y, z2))
        a, b = (a[0] + desfase, a[1]), (b[0] + desfase, b[1])
        for p, q in ((self.px((y, z1)), a), (self.px((y, z2)), b)):
            self.d.line([p, q], fill=AZUL)
        self.flecha(a, b)
        self.texto((a[0] + (14 if desfase > 0 else -14), (a[1] + b[1]) / 2), letra)

    def etiqueta(self, p, t, dx, dy):
        """A letter at (dx, dy) pixels from the point p (mm), joined to it by a thin line."""
        q = self.px(p)
        e = (q[0] + dx, q[1] + dy)
        self.d.line([q, e], fill=AZUL)
        self.texto((e[0] + (8 if dx >= 0 else -8), e[1]), t)

    def guarda(self, ruta):
        self.img.save(ruta, "JPEG", quality=92)


def dibujo_i(ruta, ancho, alto, h, b, tw, tf, r, tapered=False, r2=0.0):
    if tapered:
        d = gp.d_inclinado(h, tf, r, 0.14, tw / 2, b / 4)
        pts = gp.perfil_ipn(h, b, tw, r, d, r2)
    else:
        d = h - 2 * tf - 2 * r
        pts = gp.perfil_i(h, b, tw, tf, r)
    lam = Lamina(ancho, alto, pts)
    lam.cota_horizontal(-b / 2, b / 2, h / 2, -18, "b")
    lam.cota_vertical(-h / 2, h / 2, -b / 2, -22, "h")
    lam.cota_vertical(-d / 2, d / 2, b / 2, 22, "d")
    lam.etiqueta((tw / 2, 0), "tw", 30, -6)
    lam.etiqueta((b / 2 - b / 4 if tapered else b / 2 - 2, -h / 2 + tf / 2), "tf", 25, 18)
    lam.etiqueta((tw / 2 + r * 0.3, h / 2 - tf - r * 0.3), "r", 30, 18)
    if tapered:
        lam.etiqueta((b / 2 - 0.5, h / 2 - tf * 0.6), "r2", 22, 14)
    lam.guarda(ruta)


def dibujo_u(ruta, ancho, alto, h, b, tw, tf, r, tapered=False, r2=0.0):
    if tapered:
        d = gp.d_inclinado(h, tf, r, gp.pendiente_upn(h), tw, b / 2)
        pts = gp.perfil_upn(h, b, tw, r, d, r2)
    else:
        d = h - 2 * tf - 2 * r
        pts = gp.perfil_u(h, b, tw, tf, r, d)
    lam = Lamina(ancho, alto, pts)
    lam.cota_horizontal(0, b, h / 2, -18, "b")
    lam.cota_vertical(-h / 2, h / 2, 0, -22, "h")
    lam.cota_vertical(-d / 2, d / 2, b, 22, "d")
    lam.etiqueta((tw, 0), "tw", 30, -6)
    lam.etiqueta((b / 2 if tapered else b - 2, -h / 2 + tf / 2), "tf", 25, 18)
    lam.etiqueta((tw + r * 0.3, h / 2 - tf - r * 0.3), "r", 30, 18)
    if tapered:
        lam.etiqueta((b - 0.5, h / 2 - tf * 0.6), "r2", 22, 14)
    props = gp.propiedades(pts)
    ys = props["yg"]
    lam.d.line([lam.px((ys, -h / 2 - 4)), lam.px((ys, h / 2 + 4))], fill=AZUL)
    lam.cota_horizontal(0, ys, -h / 2, 18, "ys")
    lam.guarda(ruta)


def dibujo_l(ruta, ancho, alto, h, b, t, r1, r2):
    pts = gp.perfil_l(h, b, t, r1, r2)
    lam = Lamina(ancho, alto, pts, margen=(70, 40, 50, 40))
    lam.cota_horizontal(0, b, 0, -18, "b")
    lam.cota_vertical(-h, 0, 0, -22, "h")
    lam.etiqueta((t, -h * 0.6), "t", 25, 0)
    lam.etiqueta((t + r1 * 0.3, -t - r1 * 0.3), "r1", 30, 18)
    lam.etiqueta((b - 0.3, -t + 0.3), "r2", 18, 16)
    props = gp.propiedades(pts)
    yg, zg = props["yg"], props["zg"]
    lam.d.line([lam.px((-3, zg)), lam.px((b + 3, zg))], fill=AZUL)
    lam.d.line([lam.px((yg, 3)), lam.px((yg, -h - 3))], fill=AZUL)
    lam.texto((lam.px((b, zg))[0] + 12, lam.px((b, zg))[1]), "y")
    lam.texto((lam.px((yg, -h))[0], lam.px((yg, -h))[1] + 14), "z")
    lam.cota_vertical(zg, 0, b, 26, "zs")
    lam.cota_horizontal(0, yg, -h, 18, "ys")
    lam.guarda(ruta)


def dibuja(carpeta):
    os.makedirs(carpeta, exist_ok=True)
    c = lambda n: os.path.join(carpeta, n)  # noqa: E731
    dibujo_i(c("IPE-DefGeom.JPG"), 249, 300, 300, 150, 7.1, 10.7, 15)
    dibujo_i(c("HD-DefGeom.JPG"), 400, 300, 320, 300, 11.5, 20.5, 27)
    dibujo_i(c("HP.JPG"), 400, 300, 303, 304, 12, 12, 27)
    dibujo_i(c("IPN.JPG"), 400, 300, 200, 90, 7.5, 11.3, 7.5, tapered=True, r2=4.5)
    dibujo_u(c("UPE.JPG"), 400, 300, 200, 80, 6, 11, 13)
    dibujo_u(c("UPN.JPG"), 400, 300, 200, 75, 8.5, 11.5, 11.5, tapered=True, r2=6)
    dibujo_l(c("L.JPG"), 400, 300, 100, 100, 10, 12, 6)
    dibujo_l(c("Li.JPG"), 550, 300, 150, 100, 10, 13, 6.5)


if __name__ == "__main__":
    raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    dibuja(sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, "data", "BitMaps"))
