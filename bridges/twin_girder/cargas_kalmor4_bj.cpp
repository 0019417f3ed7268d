/*
 * Builds the text load cases and combination files of the frame program. A header function creates
 * the file of one case through crea_caso and hands its path back in `ruta`; the load writers then
 * add one line each to a destination, taking values and coordinates from a carga_bj. The
 * self-weight header also creates the folders, so it must run before the other headers on a fresh
 * job. Combinations are separate files, created first and extended afterwards. Signs are settled
 * here: forces are reversed on writing, distributed moments are not.
 */
#include "bridges/twin_girder/cargas_kalmor4_bj.hpp"

#include <vector>

#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

// Model name quoted in every case title except self-weight, whose caller passes its own model
// because the stage can differ.
const char* const kModeloElst0 = "Modelo de ELST0";

std::string n23(double x) { return formatea_cientifico(x); }
// For titles only: the figures shown to the user are whole numbers, while the load lines keep full
// values through n23.
std::string entero(double x) { return std::to_string(trunca(x)); }

// Asked again on each call, with no copy kept, so it follows the current project. Ends in a slash
// because file names are joined directly to it.
std::string carpeta_entrada() { return carpeta_k4p_bj() + "/INP/"; }

// Creates the load file of case `caso` with its title line and the empty line; its path.
std::string crea_caso(const std::string& caso, const std::string& titulo,
                      const std::string& modelo, int grupo, bool e_final) {
  // The case name alone decides the file: span 12, part 3 of the uniform load gives
  // KMB_SCUnif123_Recovery.LIN.
  const std::string ruta = carpeta_entrada() + "KMB_" + caso + "_Recovery.LIN";
  TArchivoTexto f;
  crea_archivo(f, ruta);
  // Dead load on span 3 gives: L 'CARGA MUERTA EN VANO 3 ' B 'Modelo de ELST0' E 1 A A T G. The
  // groups in use are 0 self-weight, 1 dead load, 2 traffic, braking and settlement, 3 wind, 4
  // temperature. The vehicle and settlement cases carry the final E.
  f.escribe_linea("L '" + titulo + "' B '" + modelo + "' E " + std::to_string(grupo) +
                  " A A T G" + (e_final ? " E" : ""));
  f.escribe_linea();
  // Closed before the path is returned, since the load writers add to the file later.
  f.cierra();
  return ruta;
}

std::string referencia(bool global) { return global ? "G" : "L"; }

std::string seis_coordenadas(const carga_bj& c) {
  return n23(c.x1) + " " + n23(c.y1) + " " + n23(c.z1) + " " + n23(c.x2) + " " + n23(c.y2) + " " +
         n23(c.z2);
}

// Any selector other than 1 gives the second point; callers that must reject other values check
// first.
std::string tres_coordenadas(const carga_bj& c, int punto) {
  if (punto == 1) return n23(c.x1) + " " + n23(c.y1) + " " + n23(c.z1);
  return n23(c.x2) + " " + n23(c.y2) + " " + n23(c.z2);
}

// A point force ("K") or moment ("M") line at the chosen point; nothing for another selector.
void escribe_puntual(const DestinoK4BJ& ruta, const char* clase, const carga_bj& c, int punto,
                     const std::string& direccion, bool global) {
  std::vector<std::string> lineas;
  // The value is reversed for moments as well as forces, unlike the distributed moments below,
  // which keep the sign of q1. With another selector the list stays empty.
  if (punto == 1 || punto == 2)
    lineas.push_back(std::string("S ") + clase + " " + referencia(global) + " " + direccion +
                     " K " + n23(-c.q1) + " K " + tres_coordenadas(c, punto));
  ruta.anade(lineas);
}

// The factor keeps two decimals, so 1.5 is written as 1.50 and finer digits are lost.
std::string linea_miembro(const char* clave, const MiembroCombinacionBJ& m) {
  return std::string(clave) + " " + m.caso + " " + formatea_fijo(m.factor, 2);
}

}  // namespace

// Besides the file path it returns the input folder in `carpeta`.
void escribe_cabecera_peso_propio_bj(std::string& ruta, std::string& carpeta, int caso,
                                     const std::string& modelo) {
  // Parent folder first, then INP inside it; crea_caso only composes a path and creates no folder.
  crea_carpeta(carpeta_k4p_bj());
  crea_carpeta(carpeta_k4p_bj() + "/INP");
  resultado_es();
  carpeta = carpeta_entrada();
  const std::string n = std::to_string(caso);
  ruta = crea_caso("PPropio" + n, "PESO PROPIO " + n + " ", modelo, 0, false);
}

void escribe_cabecera_carga_muerta_bj(std::string& ruta, int vano) {
  const std::string i = std::to_string(vano);
  ruta = crea_caso("CMuert" + i, "CARGA MUERTA EN VANO " + i + " ", kModeloElst0, 1, false);
}

void escribe_cabecera_sobrecarga_uniforme_bj(std::string& ruta, int vano, int parte) {
  const std::string i = std::to_string(vano);
  const std::string k = std::to_string(parte);
  ruta = crea_caso("SCUnif" + i + k, "SOBRECARGA UNIFORME " + k + " EN VANO " + i + " ",
                   kModeloElst0, 2, false);
}

void escribe_cabecera_carro_bj(std::string& ruta, int vano, int posicion) {
  const std::string i = std::to_string(vano);
  const std::string k = std::to_string(posicion);
  ruta = crea_caso("Carro" + i + k, "CARRO " + k + " EN VANO " + i + " ", kModeloElst0, 2, true);
}

// The title shows ten times `fuerza` as kN: 45.5 reads 455 kN. The load itself is not written
// here.
void escribe_cabecera_frenado_bj(std::string& ruta, double fuerza) {
  ruta = crea_caso("Frenado", "FRENADO de valor " + entero(10.0 * fuerza) + " kN", kModeloElst0, 2,
                   false);
}

// Steel comes first in the arguments but concrete first in the title.
void escribe_cabecera_temperatura_bj(std::string& ruta, double t_acero, double t_hormigon) {
  ruta = crea_caso("Temperat",
                   "TEMPERATURA de valor " + entero(t_hormigon) + " ºC en hormigón y " +
                       entero(t_acero) + " ºC en acero",
                   kModeloElst0, 4, false);
}

void escribe_cabecera_viento_longitudinal_bj(std::string& ruta, double presion_pilas,
                                             double presion_tablero) {
  // Only a quarter of the deck pressure is quoted for longitudinal wind, the pier pressure in
  // full: 200 on the deck reads 50 kg/m2. The transverse case quotes both in full.
  ruta = crea_caso("VienLong",
                   "VIENTO LONG " + entero(0.25 * presion_tablero) + " kg/m2 en tablero y " +
                       entero(presion_pilas) + " kg/m2 en pilas",
                   kModeloElst0, 3, false);
}

void escribe_cabecera_viento_transversal_bj(std::string& ruta, double presion_pilas,
                                            double presion_tablero) {
  ruta = crea_caso("VienTran",
                   "VIENTO TRANS " + entero(presion_tablero) + " kg/m2 en tablero y " +
                       entero(presion_pilas) + " kg/m2 en pilas",
                   kModeloElst0, 3, false);
}

void escribe_cabecera_viento_vertical_bj(std::string& ruta, double presion) {
  ruta = crea_caso("VienVert", "VIENTO VERT " + entero(presion) + " kg/m2", kModeloElst0, 3, false);
}

// `descenso` is in metres and the title in centimetres: 0.02 reads 2 cm. `apoyo` is text and
// becomes part of the file name.
void escribe_cabecera_descenso_apoyo_bj(std::string& ruta, const std::string& apoyo,
                                        double descenso) {
  ruta = crea_caso("Desc" + apoyo,
                   "DESCENSO DE APOYO " + apoyo + " DE " + entero(100.0 * descenso) + " cm",
                   kModeloElst0, 2, true);
}

// One value for the whole segment: q1 is used and q2 ignored.
void escribe_carga_lineal_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                             const std::string& direccion) {
  ruta.anade("S K " + referencia(global) + " " + direccion + " L " +
                            n23(-carga.q1) + " K " + seis_coordenadas(carga));
}

void escribe_momento_lineal_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                               const std::string& direccion) {
  ruta.anade("S M " + referencia(global) + " " + direccion + " L " +
                            n23(carga.q1) + " K " + seis_coordenadas(carga));
}

// q1 and q2 are written in the same order as the two points, with their signs kept.
void escribe_momento_variable_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                                 const std::string& direccion) {
  ruta.anade("S M " + referencia(global) + " " + direccion + " L " +
                            n23(carga.q1) + " " + n23(carga.q2) + " K " +
                            seis_coordenadas(carga));
}

// Same order of values and points as the variable moment, but both values are reversed.
void escribe_carga_variable_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                               const std::string& direccion) {
  ruta.anade("S K " + referencia(global) + " " + direccion + " U " +
                            n23(-carga.q1) + " " + n23(-carga.q2) + " K " +
                            seis_coordenadas(carga));
}

void escribe_carga_puntual_bj(const DestinoK4BJ& ruta, carga_bj carga, int punto,
                              const std::string& direccion, bool global) {
  escribe_puntual(ruta, "K", carga, punto, direccion, global);
}

void escribe_momento_puntual_bj(const DestinoK4BJ& ruta, carga_bj carga, int punto,
                                const std::string& direccion, bool global) {
  escribe_puntual(ruta, "M", carga, punto, direccion, global);
}

// The reversed q1 is the third displacement component, the other two being zero. Any `punto` other
// than 1 means the second point, so a line is always written, whereas the point loads write
// nothing for an unknown selector.
void escribe_desplazamiento_nudo_bj(const DestinoK4BJ& ruta, carga_bj carga, int punto) {
  ruta.anade("K V 0.0 0.0 " + n23(-carga.q1) + " " +
                            tres_coordenadas(carga, punto == 1 ? 1 : 2));
}

// Imposed strains keep their sign and take no reference or direction argument: the axis is fixed
// in the line, as it is for the curvature below.
void escribe_deformacion_impuesta_bj(const DestinoK4BJ& ruta, carga_bj carga) {
  ruta.anade("S D X U " + n23(carga.q1) + " " + n23(carga.q2) + " K " +
                            seis_coordenadas(carga));
}

void escribe_curvatura_impuesta_bj(const DestinoK4BJ& ruta, carga_bj carga) {
  ruta.anade("S C Y U " + n23(carga.q1) + " " + n23(carga.q2) + " K " +
                            seis_coordenadas(carga));
}

void crea_archivo_combinacion_bj(const std::string& ruta, int m,
                                 const std::vector<MiembroCombinacionBJ>& miembros) {
  TArchivoTexto f;
  crea_archivo(f, ruta);
  f.escribe_linea("M " + std::to_string(m));
  // The first member opens with L and the rest with U: factors 1.35 and 1.5 give "L <case> 1.35"
  // and "U <case> 1.50". An empty list leaves the M line alone.
  for (std::size_t k = 0; k < miembros.size(); ++k)
    f.escribe_linea(linea_miembro(k == 0 ? "L" : "U", miembros[k]));
  f.cierra();
}

// Writes U lines only, so the L line has to come from a non-empty list given at creation.
void anade_miembros_combinacion_bj(const std::string& ruta,
                                   const std::vector<MiembroCombinacionBJ>& miembros) {
  std::vector<std::string> lineas;
  for (const MiembroCombinacionBJ& m : miembros) lineas.push_back(linea_miembro("U", m));
  anade_lineas_k4_bj(ruta, lineas);
}
