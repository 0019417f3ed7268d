// Readers of "**CARRO_TIPO", "**CARGAS" and "**IMPACTO" of the bridge project data file.

#include "common/cpa_cargas.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

// Reads the vehicles, the loads by span and the impact definition from the project file, telling
// values apart by their position alone, so lines and fields must be consumed in layout order.
// lee_carro_tipo_MX walks the vehicle list and leaves the three lines after a heading line to
// lee_ejes, which also turns a distributed vehicle into discrete axles. lee_cargas_MX calls it
// first and then opens the same file again for its own block, so neither search depends on where
// the other stopped. lee_impacto stands apart and reads number by number.
const std::string kSufijoCarros = " en **CARRO_TIPO Rutina: lee_carro_tipo - Unidad: lstleedp";
const std::string kSufijoCarrosMX = " en **CARRO_TIPO Rutina: lee_carro_tipo_MX - Unidad: DIdODLee";
const std::string kSufijoCargas = " en **CARGAS Rutina: lee_cargas_MX - Unidad: DIdODLee";

// Reads the next line and splits it at blanks.
void lee_campos(TArchivoTexto& f, int& n, TCampos& campos) {
  separa_campos(f.lee_linea(), ' ', n, campos);
}

// The three lines of a vehicle after its first one, with `ejes` already read and checked.
void lee_ejes(TArchivoTexto& f, int ejes, camion& c) {
  int n = 0;
  TCampos campos;
  c.num_ejes = ejes;
  // A vehicle of n axles has n - 1 gaps, kept at 1 to n - 1, with zeros at both ends: for 3 axles,
  // entries 0 and 3. For a distributed vehicle (-1) the end entry is set further down, with the
  // final axle count.
  c.separacion[0] = 0.0;
  if (ejes >= 1) c.separacion[ejes] = 0.0;

  const auto mensaje_peso = [](int j) {
    return "Error en lectura del peso del eje " + entero_a_texto(j) + kSufijoCarros;
  };
  // q waits here because it becomes axle loads only once the loaded length on the next line is
  // known.
  double q = 0.0;
  lee_campos(f, n, campos);
  for (int j = 1; j <= ejes; ++j) lee_real(campos[j], c.carga_eje[j], mensaje_peso(j));
  if (ejes == -1) lee_real(campos[1], q, mensaje_peso(1));

  const std::string mensaje_separacion =
      "Error en lectura de separación longitudinal de ejes" + kSufijoCarros;
  lee_campos(f, n, campos);
  for (int j = 1; j <= ejes - 1; ++j) lee_real(campos[j], c.separacion[j], mensaje_separacion);
  if (ejes == -1) {
    // Distributed vehicle: 30 equal axles over the loaded length.
    lee_real(campos[1], c.separacion[1], mensaje_separacion);
    // Copied before the loop below overwrites separacion[1], where the length was read.
    const double longitud_cargada = c.separacion[1];
    c.num_ejes = kMaxEjesCamion;
    // 30 axles leave 29 gaps. With L = 29 and q = 10 the spacing is 1 and an axle carries 10 * 29
    // / 30 = 9.67, so the total stays q * L = 290. The literals 29 and 30 must follow
    // kMaxEjesCamion if it changes.
    for (int j = 1; j <= kMaxEjesCamion - 1; ++j) c.separacion[j] = longitud_cargada / 29.0;
    c.separacion[kMaxEjesCamion] = 0.0;
    for (int j = 1; j <= kMaxEjesCamion; ++j) c.carga_eje[j] = q * longitud_cargada / 30.0;
  }

  // Read for every vehicle, even one of 0 axles, so that the list keeps its step of four lines.
  lee_campos(f, n, campos);
  lee_real(campos[1], c.separacion_transversal,
           "Error en lectura de separación transversal de ejes" + kSufijoCarros);
}

}  // namespace

void lee_carro_tipo_MX(const std::string& archivo, int& num_camiones, camiones& carros) {
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  // Drops the vehicles the caller had, so that the first one starts from default values.
  carros.assign(1, camion{});
  cabecera("**CARRO_TIPO", f, "ZIR.LOG");
  num_camiones = 0;

  int n = 0;
  TCampos campos;
  bool fin = false;
  while (!fin) {
    const std::string linea = f.lee_linea();
    separa_campos(linea, ' ', n, campos);
    // A name starting with T or t keeps the list going; a line with some other second field counts
    // as unnamed.
    const bool con_nombre = n >= 2 && (campos[2].starts_with('T') || campos[2].starts_with('t'));
    // The first line opens a vehicle whatever it holds, while later ones need a name. After two
    // named vehicles an empty line leaves the count at 2.
    const bool nuevo = con_nombre || num_camiones == 0;
    if (nuevo) {
      ++num_camiones;
      carros.fija_longitud(num_camiones);
    }
    if (!con_nombre) fin = true;  // the last vehicle, or the end of the list
    // A line without fields has no name, so `fin` is already true and this leaves the loop.
    if (n < 1) continue;

    int ejes = 0;
    lee_entero(campos[1], ejes, "Error en lectura de número de ejes" + kSufijoCarrosMX);
    // An unnamed vehicle after named ones would overwrite the last one's axles.
    if (!nuevo)
      detiene_con_mensaje("Vehículo sin nombre tras vehículos con nombre (la lista termina con "
                          "una línea vacía)" + kSufijoCarrosMX + ". Linea: " + linea);
    if (ejes < -1 || ejes > kMaxEjesCamion)
      detiene_con_mensaje("Número de ejes " + entero_a_texto(ejes) + " fuera de rango (-1 a " +
                          entero_a_texto(kMaxEjesCamion) + ") en vehículo " +
                          entero_a_texto(num_camiones) + kSufijoCarrosMX);
    // Taken after fija_longitud, since resizing may move the elements. `num_camiones` counts from
    // 1 and `carros` is indexed from 0.
    camion& c = carros[num_camiones - 1];
    if (con_nombre) c.nombre = campos[2];
    // Consumes the vehicle's other three lines, so the next turn of the loop starts on a heading
    // line or on the end of the list.
    lee_ejes(f, ejes, c);
  }
  comprueba_lectura_zir("CARRO_TIPO", f.nombre());
  f.cierra();
}

void lee_cargas_MX(int num_vanos, TCargasCpa& cargas, int& num_camiones, camiones& carros) {
  if (num_vanos > kMaxVanosCargas)
    detiene_con_mensaje("Número de vanos " + entero_a_texto(num_vanos) +
                        " fuera de rango (como máximo " + entero_a_texto(kMaxVanosCargas) + ")" +
                        kSufijoCargas);
  if (num_vanos < 0)
    detiene_con_mensaje("Número de vanos " + entero_a_texto(num_vanos) +
                        " fuera de rango (como mínimo 0)" + kSufijoCargas);
  lee_carro_tipo_MX(ArchivoDatos, num_camiones, carros);

  // Reset only after the vehicles are read, so a halt among them leaves the caller's `cargas`
  // untouched.
  cargas = TCargasCpa{};
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera("**CARGAS", f, "ZIR.LOG");
  int n = 0;
  TCampos campos;

  lee_campos(f, n, campos);
  lee_real(campos[1], cargas.sobrecarga_uniforme,
           "Error en lectura de carga uniforme **CARGAS Rutina: lee_cargas_MX - Unidad: DIdODLee");
  lee_campos(f, n, campos);
  lee_real(campos[1], cargas.carga_puntual_concomitante,
           "Error en lectura de carga puntual concomitante con carga uniforme **CARGAS Rutina: "
           "lee_cargas_MX - Unidad: DIdODLee");
  if (cargas.carga_puntual_concomitante != 0.0)
    muestra_mensaje(
        "Se ha definido un valor se sobrecarga puntual compatible con sobrecarga "
        "distinto de cero. AVISO: Este programa no tiene en cuenta dicha carga");

  for (int i = 1; i <= num_vanos; ++i) {
    const std::string vano = entero_a_texto(i);
    lee_campos(f, n, campos);
    int m = 0;
    lee_entero(campos[1], m,
               "Error en lectura de número de carros en vano " + vano + kSufijoCargas);
    // Bounded here because a larger m would index past the kMaxCarrosVano eccentricities of a
    // span.
    if (m < 0 || m > kMaxCarrosVano)
      detiene_con_mensaje("Número de carros " + entero_a_texto(m) + " fuera de rango (0 a " +
                          entero_a_texto(kMaxCarrosVano) + ") en vano " + vano + kSufijoCargas);
    cargas.carros_vano[i] = m;
    // With 0 or 1 vehicles the line still holds two eccentricities.
    const int excentricidades = m <= 1 ? 2 : m;
    for (int j = 1; j <= excentricidades; ++j)
      lee_real(campos[j + 1], cargas.excentricidades[i][j],
               "Error en lectura de excentricidad " + entero_a_texto(j) + " de carro " + vano +
                   kSufijoCargas);
    // The widths come after the eccentricities, so their fields move with m: with 3 vehicles,
    // fields 2 to 4 are eccentricities and 5 and 6 the widths; with 0 or 1, the eccentricities are
    // fields 2 and 3 and the widths 4 and 5.
    lee_real(campos[excentricidades + 2], cargas.ancho_sin_sobrecarga_izq[i],
             "Error en lectura de ancho sin sobrecarga en lado izquierdo en vano " + vano +
                 kSufijoCargas);
    lee_real(
        campos[excentricidades + 3], cargas.ancho_sin_sobrecarga_der[i],
        "Error en lectura de ancho sin sobrecarga en lado derecho en vano " + vano + kSufijoCargas);
  }

  // This cannot be merged with the loop above: the block lists the vehicle lines of all spans
  // before the first dead-load line. With 0 spans both loops are skipped and the temperature line
  // follows the two live-load lines directly.
  for (int i = 1; i <= num_vanos; ++i) {
    const std::string vano = " en vano " + entero_a_texto(i) + kSufijoCargas;
    lee_campos(f, n, campos);
    lee_real(campos[1], cargas.carga_muerta_repartida[i],
             "Error en lectura de carga muerta repartida" + vano);
    lee_real(campos[2], cargas.carga_muerta_lineal_1[i],
             "Error en lectura de carga muerta lineal 1" + vano);
    lee_real(campos[3], cargas.excentricidad_lineal_1[i],
             "Error en lectura de excentricidad de carga muerta lineal 1" + vano);
    lee_real(campos[4], cargas.carga_muerta_lineal_2[i],
             "Error en lectura de carga muerta lineal 2" + vano);
    lee_real(campos[5], cargas.excentricidad_lineal_2[i],
             "Error en lectura de excentricidad de carga muerta lineal 2" + vano);
    lee_real(campos[6], cargas.carga_muerta_lineal_3[i],
             "Error en lectura de carga muerta lineal 3" + vano);
    lee_real(campos[7], cargas.excentricidad_lineal_3[i],
             "Error en lectura de excentricidad de carga muerta lineal 3" + vano);
  }

  lee_campos(f, n, campos);
  lee_real(campos[1], cargas.temperatura_hormigon,
           "Error en lectura de temperatura sobre hormigón" + kSufijoCargas);
  lee_real(campos[2], cargas.temperatura_acero,
           "Error en lectura de temperatura sobre acero" + kSufijoCargas);

  // Six values share this one line, with the parapet heights between the pier winds and the
  // vertical wind.
  lee_campos(f, n, campos);
  lee_real(campos[1], cargas.viento_tablero,
           "Error en lectura de viento sobre tablero" + kSufijoCargas);
  lee_real(campos[2], cargas.viento_longitudinal_pila,
           "Error en lectura de viento longitudinal sobre pila" + kSufijoCargas);
  lee_real(campos[3], cargas.viento_transversal_pila,
           "Error en lectura de viento transversal sobre pila" + kSufijoCargas);
  lee_real(campos[4], cargas.altura_peto_1, "Error en lectura de altura de peto 1" + kSufijoCargas);
  lee_real(campos[5], cargas.altura_peto_2, "Error en lectura de altura de peto 2" + kSufijoCargas);
  lee_real(campos[6], cargas.viento_vertical_tablero,
           "Error en lectura de viento vertical sobre tablero" + kSufijoCargas);

  lee_campos(f, n, campos);
  lee_real(campos[1], cargas.fuerza_frenado,
           "Error en lectura de fuerza de frenado" + kSufijoCargas);

  comprueba_lectura_zir("**CARGAS", f.nombre());
  f.cierra();
}

void lee_impacto(std::uint8_t& tipo, std::uint8_t& entero, double& real_1, double& real_2) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera("**IMPACTO", f, "ZIR.LOG");
  tipo = static_cast<std::uint8_t>(lee_entero_linea(f));
  // What follows depends on the type, so a caller that uses the outputs regardless must set them
  // beforehand: type 1 leaves `real_2` alone, type 2 leaves `entero`, and other types leave all
  // three.
  if (tipo == 1) {
    entero = static_cast<std::uint8_t>(f.lee_entero());
    real_1 = f.lee_real();
    f.salta_linea();
  } else if (tipo == 2) {
    real_1 = f.lee_real();
    real_2 = f.lee_real();
    f.salta_linea();
  }
  comprueba_lectura_zir("**IMPACTO", f.nombre());
  f.cierra();
}
