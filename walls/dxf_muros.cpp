// The DXF drawing of a wall.

#include "walls/dxf_muros.hpp"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "dxf/archivo_dib.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

namespace {

const std::string kLogRud = "RUD.LOG";
const std::string kContinua = "CONTINUOUS";
const std::string kEstiloTexto = "Standard";
const std::string kCapaAlzado = "HORMIGON ALZADO MURO";
const std::string kCapaTextosAlzado = "TEXTOS ALZADO MURO";
const std::string kCapaPlanta = "HORMIGON PLANTA MURO";
// This layer takes the polylines of the associated axes, while kCapaReplanteo, whose name differs
// by a single word, takes the ticks across the axes. Keep the two strings distinct, or both sets
// of entities end up on one layer.
const std::string kCapaEjesAsociados = "EJES REPLANTEO";
const std::string kCapaReplanteo = "EJES DE REPLANTEO";
const std::string kCapaTextosReplanteo = "TEXTOS EJES REPLANTEO";
const std::string kCapaSingulares = "PUNTOS SINGULARES EJES PLANTA";

// Level that marks a point without a height. It is compared exactly, so it must equal the value
// written in the listings.
constexpr double kSinCota = -1000.0;
// Stations closer than this to the one before them get no labels (the last one always does).
constexpr double kSeparacionRotulos = 0.75;
// Vertical distance between the six labels of a station, about 7.143 drawing units, so the last
// label sits 35.714 below the first.
constexpr double kPasoRotulos = 50.0 / 7.0;
constexpr int kJustificacionH = 1;
constexpr int kJustificacionV = 2;

using Fila = std::vector<double>;

// The callback may be empty: testing it first lets a caller draw without receiving messages, where
// calling an empty std::function would throw.
void avisa(const AvisoTexto& aviso, const std::string& texto) {
  if (aviso) aviso(texto);
}

// Angles here are centesimal, 400 to the full turn, so 100 gives a sine of 1.
double seno_g(double grados_cent) { return std::sin(grados_cent * std::numbers::pi / 200.0); }
double coseno_g(double grados_cent) { return std::cos(grados_cent * std::numbers::pi / 200.0); }

// The data lines after the header line `cab` of a listing: each with at least `minimo` reals (the
// first `minimo` are kept). A missing file or header stops the run; a malformed number, or a line
// with fewer values, raises the input/output error of the file.
std::vector<Fila> lee_filas(const std::string& nombre, const std::string& cab, int minimo) {
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  cabecera(cab, f, kLogRud);
  std::vector<Fila> filas;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    // Blank lines are skipped rather than counted as short lines, so a trailing empty line does
    // not raise the error.
    if (n == 0) continue;
    if (n < minimo) throw ErrorES(106, nombre);
    Fila fila(static_cast<std::size_t>(minimo));
    for (int i = 0; i < minimo; ++i) {
      // The fields in campos are numbered from 1 and the row from 0, hence the shift.
      if (!convierte_real(campos[i + 1], fila[static_cast<std::size_t>(i)])) {
        throw ErrorES(106, nombre);
      }
    }
    filas.push_back(std::move(fila));
  }
  f.cierra();
  return filas;
}

void texto(TArchivoTexto& dxf, const std::string& t, int color, double x, double y, double rotacion,
           double altura, const std::string& capa, int& handle) {
  escribe_texto_dxf_acdb(dxf, t, color, x, y, 0.0, rotacion, altura, capa, kEstiloTexto, handle,
                         kJustificacionH, kJustificacionV);
}

// A 3D polyline through the points (x, y, z) of the rows.
template <class Punto>
void polilinea(TArchivoTexto& dxf, const std::vector<Fila>& filas, Punto punto, int color,
               const std::string& capa, int& handle) {
  // The polyline's own handle is filled in by the header call and then handed to each vertex and
  // to the closing record, which tie themselves to it. The order header, vertices, end of sequence
  // is the one DXF requires.
  int propia = 0;
  escribe_polilinea_dxf_acdb(dxf, color, capa, kContinua, handle, propia);
  for (const Fila& f : filas) {
    double x = 0.0, y = 0.0, z = 0.0;
    punto(f, x, y, z);
    escribe_vertice_dxf_acdb(dxf, propia, capa, x, y, z, handle);
  }
  escribe_seqend_dxf_acdb(dxf, capa, handle, propia);
}

// Clothoid parameters belong to arcs only (a straight's entry field may hold the azimuth of a
// point element).
double a_entrada(const tramo_eje& t) { return t.radio != 0.0 ? t.a_entrada : 0.0; }
double a_salida(const tramo_eje& t) { return t.radio != 0.0 ? t.a_salida : 0.0; }

std::string con_dos_decimales(const std::string& prefijo, double valor) {
  return prefijo + formatea_fijo(valor, 2);
}

// The tolerance absorbs the rounding of a division and grows with the quotient, but never drops
// below 1e-6: near 500 it is 0.0005.
bool es_entero(double q) {
  return std::fabs(q - std::round(q)) <= 1e-6 * std::max(1.0, std::fabs(q));
}

}  // namespace

// Rounds to the whole metre first and splits afterwards, so 1999.7 gives 2+000 and not 1+1000. The
// sign is written apart because the kilometre part of a short negative station is 0 and would lose
// it: -45 gives -0+045, while -0.4 rounds to 0 and gives 0+000.
std::string rotulo_pk(double pk) {
  const long long metros_totales = std::llround(pk);
  const long long absoluto = std::llabs(metros_totales);
  std::string metros = std::to_string(absoluto % 1000);
  metros.insert(0, 3 - metros.size(), '0');
  return (metros_totales < 0 ? "-" : "") + std::to_string(absoluto / 1000) + "+" + metros;
}

// Draws the crest and toe lines against the stations of the chosen axis, closes them at both ends
// and hangs a column of six labels under the stations. A listing without rows draws nothing, yet
// the final message is still sent.
void dibuja_alzado_muro(int n, TArchivoTexto& dxf, const std::string& /*archivo_datos*/,
                        const AvisoTexto& registro, bool escalonado, bool eje_superior,
                        const OpcionesDibujoMuros& opciones) {
  const int hormigon = opciones.color_hormigon;
  const std::vector<Fila> estaciones =
      lee_filas(nombre_archivo_muro(n, escalonado ? "M.EM1" : "M.LM1"), ".", 7);
  // Fields: pk and level on the upper axis, pk and level on the lower axis, crest, toe, height.
  const auto pk = [&](const Fila& f) { return eje_superior ? f[0] : f[2]; };
  int handle = kHandleAlzadoMuro;
  if (!estaciones.empty()) {
    polilinea(
        dxf, estaciones,
        [&](const Fila& f, double& x, double& y, double& z) { x = pk(f), y = f[4], z = 0.0; },
        hormigon,
        kCapaAlzado, handle);
    polilinea(
        dxf, estaciones,
        [&](const Fila& f, double& x, double& y, double& z) { x = pk(f), y = f[5], z = 0.0; },
        hormigon,
        kCapaAlzado, handle);
    for (const Fila* f : {&estaciones.front(), &estaciones.back()}) {
      escribe_linea_dxf_acdb(dxf, hormigon, 1, pk(*f), (*f)[4], 0.0, pk(*f), (*f)[5], 0.0,
                             kCapaAlzado, handle);
    }

    // The earth-face points are paired with the stations by row number, not by station value, so
    // both listings must keep the same order.
    const std::string nombre_lm2 = nombre_archivo_muro(n, "M.LM2");
    const std::vector<Fila> cara = lee_filas(nombre_lm2, ".", 2);
    // Every station has its earth-face point; a shorter face list is a malformed listing.
    if (cara.size() < estaciones.size()) throw ErrorES(106, nombre_lm2);
    // The labels hang from the toe level of the first station, not from the lowest one. With that
    // toe at 100 they start at 95 and the sixth is at 59.286.
    const double base = estaciones.front()[5] - 5.0;
    const std::size_t ultima = estaciones.size() - 1;
    for (std::size_t i = 0; i <= ultima; ++i) {
      const Fila& e = estaciones[i];
      // The distance is taken to the previous station, labelled or not, so in a run of stations
      // 0.5 apart the ones in the middle get no labels. A gap of exactly 0.75 does not count as
      // separated either.
      const bool separada = i == 0 || std::fabs(pk(e) - pk(estaciones[i - 1])) > kSeparacionRotulos;
      if (!separada && i != ultima) continue;
      // From top to bottom: station, x and y of the earth face, crest, toe and height.
      const double valores[6] = {pk(e), cara[i][0], cara[i][1], e[4], e[5], e[6]};
      for (int k = 0; k < 6; ++k) {
        texto(dxf, formatea_fijo(valores[k], 3), opciones.color_textos, pk(e),
              base - k * kPasoRotulos, 270.0, opciones.altura_textos, kCapaTextosAlzado, handle);
      }
    }
  }
  avisa(registro, "Final generación DXF");
}

void dibuja_planta_muro(int n, TArchivoTexto& dxf, const std::string& /*archivo_datos*/,
                        const OpcionesDibujoMuros& opciones) {
  const std::vector<Fila> cara = lee_filas(nombre_archivo_muro(n, "M.LM2"), ".", 2);
  if (cara.empty()) return;
  int handle = kHandlePlantaMuro;
  polilinea(
      dxf, cara,
      [](const Fila& f, double& x, double& y, double& z) { x = f[0], y = f[1], z = 0.0; },
      opciones.color_hormigon, kCapaPlanta, handle);
}

// One handle counter runs through all the calls by reference, because handles must be unique
// within a DXF file; restarting it between calls would repeat them.
void dibuja_ejes_muros(TArchivoTexto& dxf, const std::string& base_obra,
                       const datos_plano_general& plano, const TEjesPlanta& ejes_sup, int num_sup,
                       const TEjesPlanta& ejes_inf, int num_inf, const AvisoTexto& estado) {
  const int color_inf = plano.enteros[0];
  const int color_sup = plano.enteros[1];
  const int color_replanteo = plano.enteros[3];
  int handle = kHandleEjes;
  int handle_polilinea = 0;
  dibuja_ejes_asociados(dxf, base_obra, num_sup, ejes_sup, handle, handle_polilinea, estado,
                        color_sup, true);
  dibuja_ejes_replanteo(dxf, num_sup, ejes_sup, handle, plano, color_replanteo);
  dibuja_ejes_asociados(dxf, base_obra, num_inf, ejes_inf, handle, handle_polilinea, estado,
                        color_inf, false);
  dibuja_ejes_replanteo(dxf, num_inf, ejes_inf, handle, plano, color_replanteo);
  dibuja_puntos_singulares_planta(dxf, num_sup, ejes_sup, handle, plano);
  dibuja_puntos_singulares_planta(dxf, num_inf, ejes_inf, handle, plano);
}

void dibuja_ejes_asociados(TArchivoTexto& dxf, const std::string& base_obra, int num_ejes,
                           const TEjesPlanta& ejes, int& handle, int& handle_polilinea,
                           const AvisoTexto& estado, int color, bool superior) {
  for (int n = 1; n <= num_ejes; ++n) {
    for (int k = 1; k <= ejes[n].num_ejes_asociados; ++k) {
      avisa(estado, "Generando DXF eje asociado " + std::to_string(k) +
                        (superior ? " del eje sup. No. " : " del eje inf. No. ") +
                        std::to_string(n));
      const std::vector<Fila> puntos =
          lee_filas(nombre_listado_eje_asociado(base_obra, superior, n, k), "**DATOS_X_Y_Z", 4);
      escribe_polilinea_dxf_acdb(dxf, color, kCapaEjesAsociados, kContinua, handle,
                                 handle_polilinea);
      for (const Fila& p : puntos) {
        // A point without a level is left out and the polyline joins its neighbours directly.
        // Drawing it would pull the line down to -1000.
        if (p[3] == kSinCota) continue;
        escribe_vertice_dxf_acdb(dxf, handle_polilinea, kCapaEjesAsociados, p[1], p[2], p[3],
                                 handle);
      }
      escribe_seqend_dxf_acdb(dxf, kCapaEjesAsociados, handle, handle_polilinea);
    }
  }
}

void dibuja_ejes_replanteo(TArchivoTexto& dxf, int num_ejes, const TEjesPlanta& ejes, int& handle,
                           const datos_plano_general& plano, int color) {
  const double semilongitud = plano.reales[0];
  const double paso = plano.reales[1];
  const double paso_rotulos = plano.reales[2];
  const double altura = plano.reales[3];
  // A spacing that is not positive draws no ticks (it would never reach the end of the axis).
  if (!(paso > 0.0)) return;
  for (int n = 1; n <= num_ejes; ++n) {
    const eje_planta& eje = ejes[n];
    // Segments are numbered from 1, so the last one is at num_tramos; an axis with none has no end
    // station to read.
    if (eje.num_tramos < 1) continue;
    const double pk_fin = eje.tramos[eje.num_tramos].pk_fin;
    // First multiple of the spacing to try. Subtracting 1 keeps a start that is itself a multiple:
    // with spacing 20, a start at 100 gives trunc(4.95) = 4 and then 100, and a start at 105 gives
    // 120. A start at 100.5 also gives 100, which lies before the axis and is dropped below.
    const double pk0 = paso * std::trunc((eje.pk_inicial - 1.0) / paso) + paso;
    for (long long i = 0;; ++i) {
      // Computed from the index instead of adding the spacing each time, so rounding errors do not
      // build up and spoil the label test.
      const double pk = pk0 + static_cast<double>(i) * paso;
      // The end station itself gets no tick.
      if (!(pk < pk_fin)) break;
      double x = 0.0, y = 0.0, az = 0.0;
      evalua_eje_planta(eje, pk, x, y, az);
      // A tick before the start of the axis has no point on it.
      if (x == kSinResultadoEje && y == kSinResultadoEje && az == kSinResultadoEje) continue;
      // Azimuths run clockwise from the y axis, so taking 100 off turns the direction a right
      // angle to the left. With az = 100 the axis runs along +x and the tick goes from y +
      // semilongitud to y - semilongitud.
      const double dx = semilongitud * seno_g(az - 100.0);
      const double dy = semilongitud * coseno_g(az - 100.0);
      escribe_linea_dxf_acdb(dxf, color, 1, x + dx, y + dy, 0.0, x - dx, y - dy, 0.0,
                             kCapaReplanteo, handle);
      // Labels go only on multiples of their own spacing: at 100, station 120 gives 1.2 and has
      // none, station 200 gives 2 and has one. A spacing of 0 or less turns labels off and is
      // tested first, which avoids dividing by zero.
      if (paso_rotulos > 0.0 && es_entero(pk / paso_rotulos)) {
        // The label sits at the right-hand end of the tick. The factor 0.9 turns centesimal into
        // sexagesimal degrees, and the change of sign passes from clockwise to counterclockwise:
        // az = 100 gives 270, so the text reads away from the axis.
        texto(dxf, rotulo_pk(pk), color, x - dx, y - dy, 360.0 - 0.9 * az, altura,
              kCapaTextosReplanteo, handle);
      }
    }
  }
}

// Marks both ends of every segment with a line to the right of the axis, a circle and the texts of
// radius and clothoid parameter. A joint between two segments is therefore visited twice, as the
// end of one and the start of the next, each time with that segment's radius.
void dibuja_puntos_singulares_planta(TArchivoTexto& dxf, int num_ejes, const TEjesPlanta& ejes,
                                     int& handle, const datos_plano_general& plano) {
  const double r1 = plano.reales[0];
  const double altura = plano.reales[3];
  const double marca = plano.reales[6];
  const double radio_circulo = plano.reales[7];
  const int color = plano.enteros[3];
  const double cerca = 0.75 * r1;
  const double lejos = 0.75 * r1 + altura;
  for (int n = 1; n <= num_ejes; ++n) {
    const eje_planta& eje = ejes[n];
    for (int i = 1; i <= eje.num_tramos; ++i) {
      const tramo_eje& t = eje.tramos[i];
      for (const bool inicio : {true, false}) {
        double x = 0.0, y = 0.0, az = 0.0;
        evalua_eje_planta(eje, inicio ? t.pk_inicio : t.pk_fin, x, y, az);
        const double tx = x - marca * seno_g(az - 100.0);
        const double ty = y - marca * coseno_g(az - 100.0);
        escribe_linea_dxf_acdb(dxf, color, 1, x, y, 0.0, tx, ty, 0.0, kCapaSingulares, handle);
        escribe_circulo_dxf_acdb(dxf, color, 1, x, y, 0.0, radio_circulo, kCapaSingulares, handle);
        double a = 0.0;
        if (inicio) {
          a = a_entrada(t);
          // When the segment has no parameter of its own at this end, the neighbour's is used. At
          // the end of a straight followed by an arc with an entry parameter of 120, the text is A
          // = 120.00. The index tests keep the first and last segments from reading beyond the
          // axis.
          if (a == 0.0 && i > 1) a = a_salida(eje.tramos[i - 1]);
        } else {
          a = a_salida(t);
          if (a == 0.0 && i < eje.num_tramos) a = a_entrada(eje.tramos[i + 1]);
        }
        // Unit vector along the axis, used to shift the texts forwards or backwards from the end
        // of the mark.
        const double ux = seno_g(az), uy = coseno_g(az);
        // The radius is written on the side of its own segment: ahead of a start, behind an end.
        // Backward shifts add one text height: with r1 = 10 and altura = 2 they are 9.5 against
        // 7.5 forwards.
        const double d_r = inicio ? cerca : -lejos;
        const double d_a = inicio ? -lejos : cerca;
        const double rotacion = 360.0 - 0.9 * az;
        texto(dxf, con_dos_decimales("R = ", t.radio), color, tx + d_r * ux, ty + d_r * uy,
              rotacion, altura, kCapaSingulares, handle);
        if (a != 0.0) {
          texto(dxf, con_dos_decimales("A = ", a), color, tx + d_a * ux, ty + d_a * uy, rotacion,
                altura, kCapaSingulares, handle);
        }
      }
    }
  }
}

}  // namespace walls
