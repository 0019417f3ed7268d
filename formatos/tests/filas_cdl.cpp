// The row of the CDL drawing scripts: written by the pier and deck drawings' script writer, read by
// the CDL translator's readers, which keep each command's fields as the script holds them. The
// translator writes DXF, not scripts: the row compares what it read with the drawing written.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"
#include "dxf/entidades_dxf.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"

namespace ida_vuelta {

namespace {

// A field as read: its number when it is one (blanks around it do not count), else its text
// without the blanks around it.
void anade_campo_cdl(Campos& c, const std::string& nombre, const std::string& campo) {
  const std::string t = recorta(campo);
  double v = 0.0;
  if (convierte_real(t, v))
    anade(c, nombre, v);
  else
    anade_texto(c, nombre, t);
}

template <class Array>
void campos_ordenes_cdl(Campos& c, const char* clave, const Array& ordenes) {
  int k = 0;
  for (const auto& o : ordenes) {
    if (o.Linea == 0) continue;  // the empty entry 0 of the spline and polyline tables
    ++k;
    for (std::size_t i = 1; i <= o.kCampos; ++i)
      anade_campo_cdl(c, std::string(clave) + " " + std::to_string(k) + " campo " +
                             std::to_string(i), o[i]);
  }
}

Campos lee_guion_cdl(const std::string& archivo) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) return {};
  TGuionCdl g;
  g.carga(f);
  f.cierra();
  EntidadesCdl e;
  lee_entidades_cdl(g, e);
  const auto& [lineas, textos, circulos, directrices, arcos, puntos, bloques, splines, polilineas] =
      e;
  Campos c;
  campos_ordenes_cdl(c, "LINE", lineas);
  campos_ordenes_cdl(c, "TEXT", textos);
  campos_ordenes_cdl(c, "CIRCLE", circulos);
  campos_ordenes_cdl(c, "LEADER", directrices);
  campos_ordenes_cdl(c, "ARC", arcos);
  campos_ordenes_cdl(c, "SPLINE", splines);
  campos_ordenes_cdl(c, "POLYLINE", polilineas);
  for (std::size_t b = 1; b < bloques.size(); ++b)
    for (std::size_t p = 1; p < bloques[b].size(); ++p) {
      const std::string n = "bloque " + std::to_string(b) + " punto " + std::to_string(p) + " ";
      anade_campo_cdl(c, n + "x", bloques[b][p].x);
      anade_campo_cdl(c, n + "y", bloques[b][p].y);
    }
  return c;
}

// The drawing: attributes 1 to 8 and 10, a text angle, height and width factor, a radius, arc
// angles and a leader's second value; two texts (a plain one holding a comma and a backslash, one
// with the diameter sign written "í"), a line, a circle, a leader, an arc, a spline and a
// polyline of three points each. Coordinates with more decimals than the script's four.
Reg_AtribDXF atributos_cdl_ejemplo() {
  Reg_AtribDXF a;
  a.Entero1 = 1;
  a.Entero2 = 2;
  a.Entero3 = 3;
  a.Entero4 = 4;
  a.Entero5 = 5;
  a.Entero6 = 6;
  a.Entero7 = 7;
  a.Entero8 = 8;
  a.Entero10 = 10;
  a.AnguloTexto = 30.0;
  a.AlturaTexto = 0.25;
  a.FactorAncho = 0.8;
  a.Radio = 1.5;
  a.AnguloInicio = 10.0;
  a.AnguloFin = 200.0;
  a.Directriz2 = 0.35;
  return a;
}

const double PuntosCdl[3][2] = {{0.123456, -1.5}, {12.34567, 2.0}, {-3.25, 20.5}};

void produce_guion_cdl(const std::string& archivo) {
  Reg_AtribDXF a = atributos_cdl_ejemplo();
  TArchivoTexto f;
  f.asigna(archivo);
  ASSERT_TRUE(f.crea());
  f.escribe_linea("VIEW 1,1,0,0,0,1,0,0,0,1");
  escribe_texto_cdl(f, "C:\\Obra\\P1, alzado", a, 1.5, 2.25);
  escribe_texto_cdl(f, "4 í25 c/0.20", a, -7.123456, 0.0);
  escribe_linea_cdl(f, a, 1.23456, -2.5, 0.0, 10.0, 7.654321, 0.0);
  escribe_circulo_cdl(f, a, 3.5, -2.25, 0.0);
  escribe_directriz_cdl(f, a, 0.0, 0.0, 2.5, 1.25);
  escribe_arco_cdl(f, a, 4.0, 5.0, 0.0);
  for (int k = 1; k <= 3; ++k)
    escribe_spline_cdl(f, 1, k, PuntosCdl[k - 1][0], PuntosCdl[k - 1][1], 3, a);
  for (int k = 1; k <= 3; ++k)
    escribe_polilinea_cdl(f, 1, k, PuntosCdl[k - 1][0], PuntosCdl[k - 1][1], 3, a);
  cierra_archivo_cdl(f);
}

// The drawing's commands field by field, as the script's line templates (escritor_cdl.hpp) carry
// them: the texts unquoted, the first two "í" of a text as the diameter sign "Ø".
Campos esperado_guion_cdl() {
  const Reg_AtribDXF a = atributos_cdl_ejemplo();
  Campos c;
  const auto orden = [&c](const std::string& clave, int k, const std::vector<double>& v) {
    for (std::size_t i = 0; i < v.size(); ++i)
      anade(c, clave + " " + std::to_string(k) + " campo " + std::to_string(i + 1), v[i]);
  };
  orden("LINE", 1, {1.23456, -2.5, 0, 10, 7.654321, 0, 2, 3, 4, 5, 6, 7, 8});
  const auto texto = [&](int k, double x, double y, const std::string& t) {
    const std::string n = "TEXT " + std::to_string(k) + " campo ";
    anade(c, n + "1", x);
    anade(c, n + "2", y);
    anade_texto(c, n + "3", t);
    const double resto[10] = {a.AnguloTexto, a.AlturaTexto, a.FactorAncho, 1, 2, 3, 0, 5, 6, 7};
    for (int i = 0; i < 10; ++i) anade(c, n + std::to_string(i + 4), resto[i]);
  };
  texto(1, 1.5, 2.25, "C:\\Obra\\P1, alzado");
  texto(2, -7.123456, 0.0, "4 \u00D825 c/0.20");
  orden("CIRCLE", 1, {3.5, -2.25, 0, a.Radio, 1, 2, 3, 4, 5, 6, 7, 8});
  // A LEADER's eleventh field is empty.
  orden("LEADER", 1, {0, 0, 2.5, 1.25, 0.2, a.Directriz2, 1, 2, 3, 4});
  anade_texto(c, "LEADER 1 campo 11", "");
  for (int i = 12; i <= 14; ++i) anade(c, "LEADER 1 campo " + std::to_string(i), i - 7);
  orden("ARC", 1, {4, 5, 0, a.Radio, a.AnguloInicio, a.AnguloFin, 1, 2, 3, 4, 5, 6, 7, 8});
  anade_texto(c, "SPLINE 1 campo 1", "P2NN");
  anade_texto(c, "SPLINE 1 campo 2", "SPLTMP");
  for (int i = 3; i <= 12; ++i)
    anade(c, "SPLINE 1 campo " + std::to_string(i), i == 3 ? 3 : i == 4 ? 10 : i - 4);
  anade(c, "POLYLINE 1 campo 1", 3);
  anade_texto(c, "POLYLINE 1 campo 2", "PLNDAT");
  for (int i = 3; i <= 13; ++i)
    anade(c, "POLYLINE 1 campo " + std::to_string(i), i == 3 ? 0.01 : i <= 6 ? 1 : i - 5);
  for (int b = 1; b <= 2; ++b)
    for (int p = 1; p <= 3; ++p) {
      const std::string n = "bloque " + std::to_string(b) + " punto " + std::to_string(p) + " ";
      anade(c, n + "x", PuntosCdl[p - 1][0]);
      anade(c, n + "y", PuntosCdl[p - 1][1]);
    }
  return c;
}

// Coordinates and values with four decimals.
const RegistroFilasIdaVuelta registro_filas_cdl({
    Fila{.nombre = "GuionCdl",
         .clase = "guión de dibujo CDL (.CDL) de pilas y tableros",
         .archivo = "PILASP1.CDL",
         .produce = produce_guion_cdl,
         .lee = lee_guion_cdl,
         .esperado = esperado_guion_cdl,
         .tolerancias = {{"LINE ", 0.00005, "cuatro decimales"},
                         {"TEXT ", 0.00005, "cuatro decimales"},
                         {"bloque ", 0.00005, "cuatro decimales"}}},
});

}  // namespace

}  // namespace ida_vuelta
