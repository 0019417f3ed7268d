/*
 * Builds the text lines of the structure file, one function per kind of line, and hands each
 * finished line to a DestinoK4BJ, which appends it to the path it refers to. The single-line
 * writers assemble their text in one shared static buffer, so each must pass its line on before
 * another starts. crea_archivo_estructura_bj has to run first, since it sets the path and creates
 * the file. The two support routines walk the supports in order and turn bearing and pier data
 * into calls to the simple writers. The functions at the end only return texts for the caller to
 * append.
 */
#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"

#include <charconv>
#include <numbers>
#include <utility>
#include <vector>

#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"

// Every label of the longest deck with the most girders is whole in the bar line.
static_assert(cifras_etiqueta_bj(mayor_etiqueta_bj(kMaxDivisionesTableroBJ, kMaxVigasBJ)) <=
              static_cast<int>(kLargoEtiquetaBarraBJ));

namespace {

std::string r23(double x) { return formatea_cientifico(x); }

// The line the writers below are building: one buffer for all of them, emptied (single-threaded,
// as the engines), so that a line of the hundreds of thousands of a model costs no allocation.
std::string& linea_k4_en_curso() {
  static std::string linea;
  // A second call wipes a line still being built, so helpers that work halfway through a line
  // append to the string they are given and never call this.
  linea.clear();
  return linea;
}

void anade_entero_k4(std::string& s, long long v) {
  // A long long takes at most 20 characters with its sign, so to_chars cannot run out of room; it
  // adds no terminator, hence the append up to r.ptr.
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, v);
  s.append(b, r.ptr);
}

// Appends " x y z" (each real in the 23-character form after its blank).
void anade_reales_k4(std::string& s, double x, double y, double z) {
  for (const double v : {x, y, z}) {
    s += ' ';
    anade_cientifico(s, v);
  }
}

// Leaves the line open after the Z, so that escribe_barra_orientada_bj can add the orientation to
// the same line.
void anade_linea_barra(std::string& s, const DatosBarra& b) {
  s += "I";
  anade_reales_k4(s, b.x1, b.y1, b.z1);
  anade_reales_k4(s, b.x2, b.y2, b.z2);
  s += " '";
  s.append(std::string_view(b.etiqueta).substr(0, kLargoEtiquetaBarraBJ));
  s += "' Z";
}

// The items of one end: " A V"/" A R" at the start, " E V"/" E R" at the end.
void anade_piezas_extremo(std::string& s, const LibertadesBarra& l, char extremo,
                          std::string_view muelle) {
  // A false flag is a freed movement, and the V item appears only if a displacement is freed.
  // `muelle` is the ready text "G " or "F <value>" and serves Y and Z; a freed X is written as G
  // whatever the spring.
  if (!l[1] || !l[2] || !l[3]) {
    s += ' ';
    s += extremo;
    s += " V ";
    if (!l[1]) s += " X G ";
    if (!l[2]) (s += " Y ") += muelle;
    if (!l[3]) (s += " Z ") += muelle;
  }
  if (!l[4] || !l[5] || !l[6]) {
    s += ' ';
    s += extremo;
    s += " R ";
    if (!l[4]) s += " X G ";
    if (!l[5]) s += " Y G ";
    if (!l[6]) s += " Z G ";
  }
}

// Shafts of the pier of support line `apoyo`: those of the type section of its first level.
int fustes_pila(const TDefinicionesPilas& pilas, int apoyo) {
  const definicion_pila& pila = pilas[apoyo];
  // A pier without sections, or with a type outside the table, counts as 0 shafts; both tests come
  // before the read of SeccionesPila, which would otherwise be indexed out of range.
  if (pila.num_secciones < 1) return 0;
  const int tipo = pila.tipo_seccion[1];
  if (tipo < 1 || tipo > kMaxSeccionesPila) return 0;
  return SeccionesPila[tipo].num_fustes;
}

}  // namespace

// Only a pointer to the path is kept, so the string given to the constructor must outlive the
// destination.
void DestinoK4BJ::anade(std::string_view linea) const { anade_linea_k4_bj(*ruta_, linea); }

void DestinoK4BJ::anade(const std::vector<std::string>& lineas) const {
  anade_lineas_k4_bj(*ruta_, lineas);
}

void crea_archivo_estructura_bj(std::string& ruta) {
  // The path is set before the folders and the file are made, and the file is closed again here
  // because the writers reach it later by its path.
  ruta = carpeta_k4p_bj() + "/INP/STRUKTUR_Recovery1.SIN";
  crea_carpetas_k4p_bj();
  TArchivoTexto f;
  crea_archivo(f, ruta);
  f.escribe_linea("Neues_System 'Estado inicial'");
  f.cierra();
}

void escribe_nudo_bj(const DestinoK4BJ& ruta, const DatosNudo& nudo) {
  std::string& s = linea_k4_en_curso();
  s += "K";
  anade_reales_k4(s, nudo.x, nudo.y, nudo.z);
  ((s += " '") += nudo.etiqueta) += "' ;/  Kn ";
  anade_entero_k4(s, nudo.numero);
  ruta.anade(s);
}

void escribe_apoyo_nudo_bj(const DestinoK4BJ& ruta, int nudo) {
  std::string& s = linea_k4_en_curso();
  s += "L B B B B B B  K ";
  anade_entero_k4(s, nudo);
  ruta.anade(s);
}

void escribe_barra_bj(const DestinoK4BJ& ruta, const DatosBarra& barra) {
  std::string& s = linea_k4_en_curso();
  anade_linea_barra(s, barra);
  ruta.anade(s);
}

// The vector is read from index 1, and `numero_barra` is written as given: nothing here checks it
// against the order of the bar lines.
void escribe_barra_orientada_bj(const DestinoK4BJ& ruta, const VectorOrientacionBJ& vector,
                                const DatosBarra& barra, int numero_barra) {
  std::string& s = linea_k4_en_curso();
  anade_linea_barra(s, barra);
  s += " O";
  anade_reales_k4(s, vector[1], vector[2], vector[3]);
  s += " ;/ Sn ";
  anade_entero_k4(s, numero_barra);
  ruta.anade(s);
}

void escribe_rotula_barra_bj(const DestinoK4BJ& ruta, const LibertadesBarra& libertades,
                             const std::string& barra, double muelle, bool ambos_extremos) {
  bool todas = true;
  for (int k = 1; k <= 6; ++k) todas = todas && libertades[k];
  // With nothing freed an empty list goes to the destination, so no line with a bare "G" and no
  // items is written.
  if (todas) {
    ruta.anade(std::vector<std::string>{});
    return;
  }
  std::string resorte = "G ";
  // The test is for exactly 0, so even a very small spring is written as F with its value and not
  // as a free movement.
  if (muelle != 0.0) {
    resorte = "F ";
    anade_fijo(resorte, muelle, 2);
  }
  std::string& s = linea_k4_en_curso();
  s += "G ";
  anade_piezas_extremo(s, libertades, 'A', resorte);
  if (ambos_extremos) anade_piezas_extremo(s, libertades, 'E', resorte);
  (s += " S ") += barra;
  ruta.anade(s);
}

void escribe_seccion_barra_bj(const DestinoK4BJ& ruta, std::string_view seccion_inicial,
                              std::string_view seccion_final, bool variable,
                              std::string_view barra) {
  std::string& s = linea_k4_en_curso();
  s += variable ? "S M S A '" : "S O S A '";
  ((((s += seccion_inicial) += "' U E '") += seccion_final) += "' U Sn ") += barra;
  ruta.anade(s);
}

void escribe_apoyos_bj(const TablaApoyosBJ& num_neoprenos, const DestinoK4BJ& ruta, int vanos,
                       const TDefinicionesPilas& pilas) {
  // One counter runs through all supports, so the support nodes must be the first nodes of the
  // model, numbered in this order. With 2 spans, 2 bearings on each abutment and a 3-shaft pier,
  // the nodes are 1-2, 3-5 and 6-7.
  int nudo = 0;
  for (int k = 1; k <= num_neoprenos[1]; ++k) escribe_apoyo_nudo_bj(ruta, ++nudo);
  for (int s = 1; s <= vanos - 1; ++s)
    for (int k = 1; k <= fustes_pila(pilas, s + 1); ++k) escribe_apoyo_nudo_bj(ruta, ++nudo);
  for (int k = 1; k <= num_neoprenos[vanos + 1]; ++k) escribe_apoyo_nudo_bj(ruta, ++nudo);
}

void escribe_rotulas_apoyos_bj(const DestinoK4BJ& ruta, int vanos, int divisor,
                               const TablaApoyosBJ& tipo, const RealesApoyosBJ& longitudinal,
                               const RealesApoyosBJ& transversal, const RealesApoyosBJ& altura_neta,
                               double& muelle, const TablaApoyosBJ& num_neoprenos,
                               const ListadoBarrasBJ& listado_barras) {
  // The element count decides the stride of the labels, so it must be that of the deck whose bars
  // were listed.
  const EtiquetasBJ etiquetas(vanos * divisor);
  for (int i = 1; i <= vanos + 1; ++i) {
    // Flags dX dY dZ rX rY rZ of the bearing type.
    static const bool banderas[7][6] = {
        {true, false, false, true, false, false}, {true, false, false, true, false, false},
        {true, false, false, true, false, false}, {true, true, true, false, false, false},
        {true, true, false, false, false, false}, {true, true, true, true, false, false},
        {true, true, true, true, true, true}};
    const int t = tipo[i];
    // Checked before `t` picks a row of the table, which has rows 0 to 6 only.
    if (t < 0 || t > 6)
      detiene_con_mensaje("Tipo de apoyo " + std::to_string(t) + " no válido en el apoyo " +
                          std::to_string(i) + ": debe estar entre 0 y 6");
    LibertadesBarra libertades;
    for (int k = 1; k <= 6; ++k) libertades[k] = banderas[t][k - 1];
    // Reset for each support, so a type without spring does not inherit the one before and its
    // freed displacements are written as G.
    muelle = 0.0;
    if (t <= 1) {
      const double a = longitudinal[i];
      const double b = transversal[i];
      const double h = altura_neta[i];
      // With b = 0, a is the diameter of a round bearing. For a = 300, b = 400 and h = 60 the
      // spring is 300 * 400 / 60 = 2000. The net height must not be 0.
      muelle = b == 0.0 ? std::numbers::pi * a * a / (4.0 * h) : a * b / h;
    }
    for (int j = 1; j <= num_neoprenos[i]; ++j) {
      // The lowest connection of girder j at the support's station.
      const int etiqueta = etiquetas.conexion(1, j, (i - 1) * divisor + 1);
      const BarraListadoBJ* barra = listado_barras.busca_avisando(etiqueta);
      if (barra != nullptr) escribe_rotula_barra_bj(ruta, libertades, barra->numero, muelle, false);
    }
  }
}

std::string linea_desactivacion_barra_bj(const std::string& barra) { return "T P S " + barra; }

std::string linea_plano_tablero_bj(double x, double y, double z) {
  return "D E 'PlanoTablero' " + r23(x) + " " + r23(y) + " " + r23(z) +
         " -1.0E+0 0.0E+0 0.0E+0 0.0E+0 1.0E+0 0.0E+0 0.0E+0 0.0E+0 -1.0E+0 3 0";
}

std::vector<std::string> lineas_superficie_tablero_bj(
    const std::vector<std::array<double, 3>>& contorno) {
  // Every line but the last ends in "/", so a line added to this group needs the slash unless it
  // becomes the last. The plane name must match the one in linea_plano_tablero_bj.
  std::vector<std::string> lineas = {"Diverses Flaeche '1' 1 /", "    Ebene 'PlanoTablero' /",
                                     "    Umriss /"};
  for (const auto& p : contorno)
    lineas.push_back("    P " + r23(p[0]) + " " + r23(p[1]) + " " + r23(p[2]) + " /");
  lineas.push_back("    Steifigkeit 1000000000E-10 /");
  lineas.push_back("    Modus 15");
  return lineas;
}

std::vector<std::string> lineas_grupo_barras_bj(const std::string& grupo,
                                                const std::vector<std::string>& barras) {
  // Bars 3 and 7 give " 3 7". The result is two lines even without members, the second then being
  // empty.
  std::string miembros;
  for (const std::string& b : barras) miembros += " " + b;
  return {"P '" + grupo + "' Staebe /", miembros};
}
