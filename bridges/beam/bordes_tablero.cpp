// The deck's edge files and their reading into the slab.
//
// An edge point lies half the section width from the axis point along the section line. For the
// skewed sections the line's direction is the orientation s of .RE1 (a = s pi / 200), for the
// straight sections the direction square to the axis (a = (azimuth - 100) pi / 200). The offset of
// each coordinate takes the sign of that coordinate (0 counts as positive):
//   xd = X - sg(X) W/2 sin a, xi = X + sg(X) W/2 sin a,
//   yd = Y - sg(Y) W/2 cos a, yi = Y + sg(Y) W/2 cos a.
// Layout of one data line of an edge file: 5 blanks, section (3), blank, chainage (8:3), blank,
// then " xd" and " yd" (11:3), " zd" (8:3), " xi" and " yi" (11:3), " zi" (8:3).

#include "bridges/beam/bordes_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "bridges/beam/losa_vigas.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace bridges::beam {

namespace {

const std::string kCabeceraRe1 = "**REPLANTEO_EN_PLANTA";
const std::string kTituloRe0 = "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE";
const std::string kDatosBordes = "**DATOS_X_Y_Z";
// Lines between the title line of a .RE0 file and its first data line.
constexpr int kLineasTrasTituloRe0 = 5;
// Lines between the ".Secciones ..." line of a .RE0 file and its first data line.
constexpr int kLineasTrasSeccionesRe0 = 4;

// The sign of a coordinate, 0 counted as positive.
double signo(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Field `i` of a line read as a real; a malformed value halts with `mensaje` and the line.
double campo_real(const TCampos& campos, int i, const std::string& mensaje,
                  const std::string& linea) {
  double v = 0.0;
  lee_real(campos[i], v, mensaje + linea);
  return v;
}

// One .RE1 line and its .RE0 (or .RE0.RECTO) line give one data line of the edge file.
void escribe_seccion(TArchivoTexto& bor, TArchivoTexto& re1, TArchivoTexto& re0, int k,
                     bool rectas) {
  const std::string archivo_re0 = rectas ? ".RE0.RECTO" : ".RE0";
  TCampos c1;
  int n = 0;
  const std::string l1 = re1.lee_linea();
  separa_campos(l1, ' ', n, c1);
  const double pk = campo_real(c1, 2, "Error leyendo el Pk en archivo .RE1. Linea: ", l1);
  const double x = campo_real(c1, 3, "Error leyendo la coordenada x en archivo .RE1. Linea: ", l1);
  const double y = campo_real(c1, 4, "Error leyendo la coordenada y en archivo .RE1. Linea: ", l1);
  double a = 0.0;
  double ancho = 0.0;
  if (rectas) {
    const double azimut = campo_real(c1, 5, "Error leyendo el azimut en archivo .RE1. Linea: ", l1);
    ancho = campo_real(c1, 8, "Error leyendo el ancho recto en archivo .RE1. Linea: ", l1);
    a = (azimut - 100.0) * std::numbers::pi / 200.0;
  } else {
    const double orientacion =
        campo_real(c1, 6, "Error leyendo la orientacion en archivo .RE1. Linea: ", l1);
    ancho = campo_real(c1, 7, "Error leyendo el ancho esviado en archivo .RE1. Linea: ", l1);
    a = orientacion * std::numbers::pi / 200.0;
  }

  TCampos c0;
  const std::string l0 = re0.lee_linea();
  separa_campos(l0, ' ', n, c0);
  const double zi = campo_real(
      c0, 7,
      "Error leyendo la cota del borde izquierdo en archivo " + archivo_re0 + ". Linea: ", l0);
  const double zd = campo_real(
      c0, 8, "Error leyendo la cota del borde derecho en archivo " + archivo_re0 + ". Linea: ", l0);

  const double dx = signo(x) * ancho / 2.0 * std::sin(a);
  const double dy = signo(y) * ancho / 2.0 * std::cos(a);
  bor.escribe("     " + alinea_derecha(entero_a_texto(k), 3) + " " + formatea_fijo(pk, 3, 8) + " ");
  bor.escribe(" " + formatea_fijo(x - dx, 3, 11) + " " + formatea_fijo(y - dy, 3, 11) + " " +
              formatea_fijo(zd, 3, 8));
  bor.escribe_linea(" " + formatea_fijo(x + dx, 3, 11) + " " + formatea_fijo(y + dy, 3, 11) + " " +
                    formatea_fijo(zi, 3, 8));
}

// One edge file (.BOR or .BOR.RECTO) from .RE1 and its elevation file. A halt while writing
// removes the half-written file, so that the next reading of the deck generates it again.
void genera_archivo_bordes(int secciones, bool rectas) {
  TArchivoTexto re1;
  abre_lectura_zir(re1, BaseObra + ".RE1");
  cabecera(kCabeceraRe1, re1, "ZIR.LOG");
  TArchivoTexto re0;
  abre_lectura_zir(re0, BaseObra + (rectas ? ".RE0.RECTO" : ".RE0"));
  cabecera(kTituloRe0, re0, "ZIR.LOG");
  re0.salta_lineas(kLineasTrasTituloRe0);

  const std::string nombre = BaseObra + (rectas ? ".BOR.RECTO" : ".BOR");
  TArchivoTexto bor;
  crea_archivo_zir(bor, nombre);
  escribe_o_descarta(coloca_nombre_listado_escritura(nombre), bor, [&] {
    escribe_cabecera_bordes(bor, rectas);
    for (int k = 1; k <= secciones; ++k) escribe_seccion(bor, re1, re0, k, rectas);
    bor.cierra();
  });
  re1.cierra();
  re0.cierra();
}

// Fields 3 to 5 and 6 to 8 of an edge-file line: the right and the left edge.
void lee_bordes_linea(const TCampos& c, const std::string& linea, const std::string& archivo,
                      TCoordenadaR& derecho, TCoordenadaR& izquierdo) {
  const std::string x = "Error leyendo la coordenada x en archivo " + archivo + ". Linea: ";
  const std::string y = "Error leyendo la coordenada y en archivo " + archivo + ". Linea: ";
  const std::string z = "Error leyendo la coordenada z en archivo " + archivo + ". Linea: ";
  derecho.x = campo_real(c, 3, x, linea);
  derecho.y = campo_real(c, 4, y, linea);
  derecho.z = campo_real(c, 5, z, linea);
  izquierdo.x = campo_real(c, 6, x, linea);
  izquierdo.y = campo_real(c, 7, y, linea);
  izquierdo.z = campo_real(c, 8, z, linea);
}

}  // namespace

void escribe_cabecera_bordes(TArchivoTexto& f, bool rectas) {
  escribe_cabecera_listado(f, TituloObra, 0, 5);
  f.escribe_linea();
  f.escribe_linea(std::string("     DEFINICION BORDES DE LA ESTRUCTURA - SECCIONES ") +
                  (rectas ? "RECTAS" : "ESVIADAS"));
  f.escribe_linea();
  const std::string margen = "     ";
  f.escribe_linea(margen + "LEYENDA: subíndice d -> borde derecho  ");
  f.escribe_linea(margen + "         subíndice i -> borde izquierdo");
  f.escribe_linea();
  f.escribe(margen);
  subraya_linea(f, 5);
  f.escribe_linea(margen +
                  "sec    Pk        xd         yd         zd          xi         yi          zi");
  f.escribe_linea(margen +
                  "       [m]       [m]        [m]        [m]         [m]        [m]        [m]");
  f.escribe(margen);
  subraya_linea(f, 5);
  f.escribe_linea(kDatosBordes);
}

void genera_bordes_tablero(int num_vanos, int divisiones) {
  if (!existe_archivo_zir(BaseObra + ".RE1") || !existe_archivo_zir(BaseObra + ".RE0")) return;
  const int secciones = secciones_tablero_vigas(num_vanos, divisiones, ArchivoDatos);
  genera_archivo_bordes(secciones, false);
  // The straight sections too in the straight-section mode, and whenever their elevations exist:
  // the deck reader needs .BOR.RECTO.
  if (ModoTablero == 1 || existe_archivo_zir(BaseObra + ".RE0.RECTO")) {
    genera_archivo_bordes(secciones, true);
  }
}

void lee_bordes_tablero(TLosaV& losa, const std::string& base, int num_vanos, int divisiones) {
  const int secciones = secciones_tablero_vigas(num_vanos, divisiones, ArchivoDatos);
  const auto tamano = static_cast<std::size_t>(secciones + 1);
  losa.PkSecciones.assign(tamano, 0.0);
  losa.BordeDerechoEsviado.assign(tamano, TCoordenadaR{});
  losa.BordeIzquierdoEsviado.assign(tamano, TCoordenadaR{});
  losa.PuntosEje.assign(tamano, TCoordenadaR{});
  losa.CotaEjeRecto.assign(tamano, 0.0);
  losa.CotaEjeReplanteo.assign(tamano, 0.0);
  losa.BordeDerechoRecto.assign(tamano, TCoordenadaR{});
  losa.BordeIzquierdoRecto.assign(tamano, TCoordenadaR{});

  TArchivoTexto bor;
  abre_lectura_zir(bor, base + ".BOR");
  cabecera(kDatosBordes, bor, "ZIR.LOG");
  TArchivoTexto recto;
  abre_lectura_zir(recto, base + ".RE0.RECTO");
  cabecera(".Secciones Rectas", recto, "ZIR.LOG");
  recto.salta_lineas(kLineasTrasSeccionesRe0);
  TArchivoTexto esviado;
  abre_lectura_zir(esviado, base + ".RE0");
  cabecera(".Secciones Esviadas", esviado, "ZIR.LOG");
  esviado.salta_lineas(kLineasTrasSeccionesRe0);
  TArchivoTexto eje;
  abre_lectura_zir(eje, base + ".Z0EjeRep");
  cabecera(".", eje, "ZIR.LOG");

  TCampos c;
  int n = 0;
  for (int k = 1; k <= secciones; ++k) {
    std::string linea = bor.lee_linea();
    separa_campos(linea, ' ', n, c);
    losa.PkSecciones[k] = campo_real(c, 2, "Error leyendo el Pk en archivo .BOR. Linea: ", linea);
    TCoordenadaR& d = losa.BordeDerechoEsviado[k];
    TCoordenadaR& i = losa.BordeIzquierdoEsviado[k];
    lee_bordes_linea(c, linea, ".BOR", d, i);
    losa.PuntosEje[k].x = (d.x + i.x) / 2.0;
    losa.PuntosEje[k].y = (d.y + i.y) / 2.0;

    linea = recto.lee_linea();
    separa_campos(linea, ' ', n, c);
    losa.CotaEjeRecto[k] =
        campo_real(c, 6, "Error leyendo la coordenada z0 en archivo .RE0.RECTO. Linea: ", linea);

    linea = esviado.lee_linea();
    separa_campos(linea, ' ', n, c);
    losa.PuntosEje[k].z =
        campo_real(c, 6, "Error leyendo la coordenada z0 en archivo .RE0. Linea: ", linea);

    linea = eje.lee_linea();
    separa_campos(linea, ' ', n, c);
    losa.CotaEjeReplanteo[k] =
        campo_real(c, 5, "Error leyendo la coordenada z0 en archivo .Z0EjeRep Linea: ", linea);
  }
  bor.cierra();
  recto.cierra();
  esviado.cierra();
  eje.cierra();

  TArchivoTexto bor_recto;
  abre_lectura_zir(bor_recto, base + ".BOR.RECTO");
  cabecera(kDatosBordes, bor_recto, "ZIR.LOG");
  for (int k = 1; k <= secciones; ++k) {
    const std::string linea = bor_recto.lee_linea();
    separa_campos(linea, ' ', n, c);
    lee_bordes_linea(c, linea, ".BOR.RECTO", losa.BordeDerechoRecto[k],
                     losa.BordeIzquierdoRecto[k]);
  }
  bor_recto.cierra();
}

}  // namespace bridges::beam
