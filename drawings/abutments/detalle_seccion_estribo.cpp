#include "drawings/abutments/detalle_seccion_estribo.hpp"

#include <cmath>

#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/marcas_estribo.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

// A fall note: the text at (x, y) and an arrow from there down the slope of the line P-Q (level
// when P and Q stand one above the other) to its tip a run L to the left, with a barb back from
// the tip.
void nota_caida_seccion(TrazoHoja& t, const char* texto, double x, double y, int P, int Q,
                        double L) {
  const double dx = t.X(P) - t.X(Q);
  const double m = dx == 0.0 ? 0.0 : std::fabs((t.Y(P) - t.Y(Q)) / dx);
  escribe_texto_punto_dxf(t.hoja.entidades, texto, t.hoja.atributos, x, y);
  const double xp = x - L, yp = y - L * m;
  t.linea(x, y, xp, yp);
  t.linea(xp + 0.2, yp + 0.1, xp, yp);
}

}  // namespace

void dibuja_detalle_seccion_1_1(datos_hoja_estribo& hoja) {
  TrazoHoja t(hoja);
  TArchivoTexto& f = hoja.entidades;
  Reg_AtribDXF& a = hoja.atributos;
  const auto texto = [&](const char* s, double x, double y) {
    escribe_texto_punto_dxf(f, s, a, x, y);
  };

  // Setting-out marks.
  a.AlturaTexto = altura_texto_cotas;
  dibuja_marca_nivel_texto_sup(f, hoja.cotas[hoja.k].cota, a,
                               t.X(405) + std::fabs(t.X(406) - t.X(405)) / 2.0, t.Y(409));
  dibuja_marca_nivel_texto_sup(f, "C0", a, t.X(425), t.Y(425));
  dibuja_marca_nivel_texto_sup(f, "A0", a, t.X(402), t.Y(402));

  // Title.
  a.AlturaTexto = altura_texto_titulo;
  texto("SECCION 1-1", t.X(408), t.Y(408) - 3.5);
  a.AlturaTexto = altura_texto_notas;
  texto("ESCALA 1:50", t.X(408), t.Y(408) - 4.0);
  texto("(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", t.X(408), t.Y(408) - 4.5);

  // Bedding mortar under the strip at the foot of the back face.
  const double xa = t.X(410) - 0.4, ya = t.Y(410) + 0.05;
  dibuja_flecha_cota_derecha(f, a, xa, ya, xa - 2.0, ya + 2.0, xa - 3.0, ya + 2.0);
  texto("MORTERO DE ASIENTO", xa - 6.0, ya + 2.0);
  texto("ESPESOR MINIMO 0.05m", xa - 6.0, ya + 1.5);

  // Drain pipe.
  escribe_circulo_dxf(f, a, t.X(410) - 0.2, t.Y(410) + 0.1, 0.0, 0.05);
  const double xb = t.X(410) - 0.2, yb = t.Y(410) + 0.15;
  dibuja_flecha_cota_derecha(f, a, xb, yb, xb - 2.0, yb + 3.0, xb - 3.0, yb + 3.0);
  texto("TUBO DREN", xb - 6.0, yb + 3.0);
  texto("Ø 0.15", xb - 6.0, yb + 2.5);

  // Falls of the transition slab and of the seat.
  nota_caida_seccion(t, "5%", (t.X(418) + t.X(419) - 0.5) / 2.0, (t.Y(418) + t.Y(419) + 0.5) / 2.0,
                     418, 419, 1.0);
  nota_caida_seccion(t, "2%", t.X(404) - 0.25, (t.Y(404) + t.Y(403) + 0.5) / 2.0, 404, 403, 0.5);

  // Geotextile and waterproofing along the back face.
  dibuja_marca_nivel_invertida(f, a, t.X(410), t.Y(410) + 5.0, t.X(410) - 4.0, t.Y(410) + 5.0);
  texto("GEOTEXTIL +", t.X(410) - 6.5, t.Y(410) + 5.0);
  texto("IMPERMEABILIZACION", t.X(410) - 6.5, t.Y(410) + 4.7);

  // Blinding concrete under the footing.
  const double xh = t.X(407), yh = t.Y(407) - 0.1;
  dibuja_marca_nivel(f, a, xh, yh, xh + 0.5, yh - 1.0);
  texto("HORMIGON DE LIMPIEZA", xh + 0.5, yh - 1.0);
  texto("Y NIVELACION", xh + 0.5, yh - 1.3);
}
