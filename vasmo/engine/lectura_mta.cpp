// The structure file of a job and the small readers of its result files.

#include "vasmo/engine/lectura_mta.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Opens the file again at its start and searches the block; false when the block is missing
// (reported by the search): the file is then at its end and its values read as zero.
bool abre_bloque_mta(TArchivoTexto& f, const std::string& clave) {
  // Going back to the start lets the blocks stand in any order. The end of the file serves as the
  // sign of a missing block, so the result must be taken before anything else is read.
  f.cierra();
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), f.nombre());
  busca_cabecera_vasmo(f, clave);
  return !f.fin_archivo();
}

// A count of the head, checked as it is read: a negative one, or one beyond its table, ends the
// request with its message before anything is sized, multiplied or read by it. Nodes, bars and
// supports beyond their tables give the size check's own messages.
int lee_cuenta_obra(TArchivoTexto& f, const std::string& que, int maximo,
                    std::string (*mensaje_exceso)(int) = nullptr) {
  const int n = lee_entero_linea(f);
  // The specific message goes first, since the general check below would also catch the excess.
  // With 551 nodes the node text appears; with -1 nodes, or 1801 load types, which have no text of
  // their own, the general one does.
  if (n > maximo && mensaje_exceso != nullptr) detiene_con_mensaje(mensaje_exceso(n));
  if (n < 0 || n > maximo) detiene_con_mensaje(mensaje_cuenta_fuera_de_limites(que, n, maximo));
  return n;
}

void lee_obra(TArchivoTexto& f) {
  // The head must be read before the other blocks, because their loops run up to the counts stored
  // here. The order of the calls is the order of the lines in the file.
  const bool hallado = abre_bloque_mta(f, "**OBRAV3.0");
  TituloTrabajo = f.lee_linea();
  SituacionTrabajo = f.lee_linea();
  PropiedadTrabajo = f.lee_linea();
  FechaTrabajo = f.lee_linea();
  NumNudos = lee_cuenta_obra(f, "nudos", kMaxNudosVasmo, mensaje_exceso_nudos);
  NumBarras = lee_cuenta_obra(f, "barras", kMaxBarrasVasmo, mensaje_exceso_barras);
  NumApoyos = lee_cuenta_obra(f, "apoyos", kMaxApoyosVasmo, mensaje_exceso_apoyos);
  NumCargasTipo = lee_cuenta_obra(f, "cargas tipo", kMaxCargasTipo);
  // The value is compared and not stored; another number gives a message and the reading goes on.
  // Without the block it reads as zero, and `hallado` avoids a second message for a fault already
  // reported.
  if (lee_entero_linea(f) != 1 && hallado)
    muestra_mensaje("El número de secciones intermedias debe ser 1");
  NumHipotesis = lee_cuenta_obra(f, "hipótesis", kMaxHipotesisVasmo);
}

void lee_coordenadas(TArchivoTexto& f) {
  abre_bloque_mta(f, "**COOR");
  // The loop also runs when the block is missing: the zeros read then replace the coordinates of
  // an earlier job.
  for (int i = 1; i <= NumNudos; ++i) {
    nudo_vasmo& n = Nudos[i];
    n.x = lee_real_linea(f);
    n.y = lee_real_linea(f);
  }
}

bool lee_barras(TArchivoTexto& f) {
  // Without the block the bars stay cleared, with no nodes to measure.
  if (!abre_bloque_mta(f, "**BARRAS")) return false;
  for (int i = 1; i <= NumBarras; ++i) {
    barra& b = Barras[i];
    b.nudo1 = lee_entero_linea(f);
    b.nudo2 = lee_entero_linea(f);
    // The lengths and the section coordinates index Nudos by these two numbers, so they are
    // checked here. The bound is the size of the table, not NumNudos.
    for (const int n : {b.nudo1, b.nudo2})
      if (n < 1 || n > kMaxNudosVasmo)
        throw ErrorRango("Nudo " + std::to_string(n) + " fuera de rango en la barra " +
                         std::to_string(i));
    // The two times share one line, so the line is skipped once, after the second.
    b.t_ini = f.lee_real();
    b.t_fin = f.lee_real();
    f.salta_linea();
  }
  return true;
}

void lee_cargas_tipo(TArchivoTexto& f) {
  abre_bloque_mta(f, "**CARGASTIPO");
  for (int i = 1; i <= NumCargasTipo; ++i) {
    carga_tipo& c = CargasTipo[i];
    c.tipo = lee_entero_linea(f);
    for (int k = 1; k <= 4; ++k) c.valores[k] = lee_real_linea(f);
  }
}

void lee_coacciones(TArchivoTexto& f) {
  abre_bloque_mta(f, "**COACCIONES");
  for (int i = 1; i <= NumApoyos; ++i) {
    apoyo_vasmo& a = Apoyos[i];
    a.nudo = lee_entero_linea(f);
    a.Cx = lee_real_linea(f);
    a.Cy = lee_real_linea(f);
    a.CTheta = lee_real_linea(f);
    // A node beyond the set still keeps its record in Apoyos; the test just prevents a write
    // outside the set.
    if (a.nudo >= 0 && a.nudo <= kMaxNudoConjuntoApoyos) NudosApoyo[a.nudo] = true;
  }
}

void anade_titulo(const std::string& nombre, const std::string& titulo) {
  TArchivoTexto f;
  f.asigna(nombre);
  // A failure is shown and ends this call alone, so a .REA file that cannot be opened does not
  // prevent the title from reaching the .ESF file.
  if (!f.abre_anadir()) {
    muestra_mensaje("Error " + codigo_con_causa_es(resultado_es()) +
                    " en la apertura del archivo " + ruta_pantalla(nombre));
    return;
  }
  f.escribe_linea();
  f.escribe_linea(titulo);
  f.escribe_linea();
  f.cierra();
}

}  // namespace

std::string mensaje_exceso_nudos(int n) {
  return "El número de nudos(" + entero_a_texto(n) + ")es mayor que " + "el máximo admitido (" +
         entero_a_texto(kMaxNudosVasmo) + ").Se interrumpe" + "la ejecución";
}

std::string mensaje_exceso_barras(int n) {
  return "El número de barras (" + entero_a_texto(n) + ") es mayor que " +
         " el máximo admitido (" + entero_a_texto(kMaxBarrasVasmo) + ".Se interrumpe" +
         " la ejecución";
}

std::string mensaje_exceso_apoyos(int n) {
  return "El número de apoyos (" + entero_a_texto(n) + ") es mayor que " +
         "el máximo admitido (" + entero_a_texto(kMaxApoyosVasmo) + ". Se interrumpe" +
         "la ejecución";
}

std::string mensaje_cuenta_fuera_de_limites(const std::string& que, int n, int maximo) {
  return "El número de " + que + " (" + entero_a_texto(n) +
         ") está fuera de los límites del modelo (0.." + entero_a_texto(maximo) +
         "). Se interrumpe la ejecución";
}

void lee_valores_esfuerzos(const std::string& linea, const std::string& archivo, double& N,
                           double& M) {
  int nc = 0;
  TCampos campos;
  // The length test is needed because substr throws when its start lies beyond the end of the
  // line.
  separa_campos(linea.size() > 15 ? linea.substr(15) : std::string(), ' ', nc, campos);
  TablaFija<double, 1, 3> v;
  // The second value has to be a valid number too, although it is not handed back. N and M are
  // assigned after the loop, so a bad field leaves them as they were.
  for (int k = 1; k <= 3; ++k) {
    bool ok = false;
    lee_real_flag(campos[k], v[k], ok);
    if (!ok) throw ErrorES(106, archivo);
  }
  N = v[1];
  M = v[3];
}

bool lee_estructura_mta(const std::string& nombre) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, nombre);
  if (!f.abierto()) return false;  // reported by the opening
  // Zeroed before the head is read, so that a stop at one count leaves the later ones at 0 and not
  // at those of an earlier job.
  NumNudos = NumBarras = NumApoyos = NumCargasTipo = NumHipotesis = NumSecciones = 0;
  lee_obra(f);
  // Three sections per bar, so the 600 bars of a full table give 1800.
  NumSecciones = kSeccionesPorBarra * NumBarras;
  lee_coordenadas(f);
  // Cleared here and not in lee_barras, which returns without touching the table when its block is
  // missing.
  Barras = {};
  const bool con_barras = lee_barras(f);
  lee_cargas_tipo(f);
  // Reading the supports adds nodes to this set and removes none, so it has to start empty.
  NudosApoyo = {};
  lee_coacciones(f);
  f.cierra();
  // Lengths need both the coordinates and the end nodes, hence after both blocks. Without bars the
  // cleared records have node 0, which is no entry of Nudos.
  if (con_barras) calcula_longitud_angulo_barras();
  return true;
}

void lee_estructura_mta_grafico(const std::string& base, int s, double& x, double& y) {
  x = y = 0.0;
  if (!lee_estructura_mta(base + ".MTA")) return;
  // The range depends on the bars just read, so it can be checked only now; the coordinates are
  // already 0 when this throws.
  if (s < 1 || s > NumSecciones)
    throw ErrorRango("Sección fuera de rango: " + std::to_string(s));
  // Section s belongs to bar (s - 1) / 3 + 1, and the remainder tells start, middle or end.
  // Section 5 gives bar 2 with remainder 1, the midpoint.
  const barra& b = std::as_const(Barras)[(s - 1) / 3 + 1];
  const nudo_vasmo& n1 = std::as_const(Nudos)[b.nudo1];
  const nudo_vasmo& n2 = std::as_const(Nudos)[b.nudo2];
  switch ((s - 1) % 3) {
    case 0:
      x = n1.x;
      y = n1.y;
      break;
    case 1:
      x = (n1.x + n2.x) / 2;
      y = (n1.y + n2.y) / 2;
      break;
    default:
      x = n2.x;
      y = n2.y;
  }
}

void lee_tiempos_reacciones_rea(const std::string& base, std::vector<double>& tiempos) {
  // Emptied before the opening, so a file that cannot be opened gives an empty list and not the
  // times of an earlier call.
  tiempos.clear();
  TArchivoTexto f;
  abre_lectura_vasmo(f, base + ".REA");
  if (!f.abierto()) return;  // reported by the opening
  busca_cabecera_vasmo(f, "REACCIONES");
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (linea.find("Tiempo:") == std::string::npos) continue;
    int nc = 0;
    TCampos campos;
    separa_campos(linea, ' ', nc, campos);
    double t = 0.0;
    // Fields count from 1: in "Tiempo: 28.00 días" the second is "28.00". Another word ahead of
    // "Tiempo:" would move the number out of place.
    lee_real(campos[2], t, "Error Leyendo Tiempos en archivo .REA Linea: " + linea);
    tiempos.push_back(t);
  }
  f.cierra();
}

void escribe_titulo_rea_esf(const std::string& titulo) {
  anade_titulo(TituloObra + ".REA", titulo);
  anade_titulo(TituloObra + ".ESF", titulo);
}

void lee_esfuerzos_tiempo_esf(int h, int s, double& N, const std::string& cabecera, double& M,
                              double t) {
  N = M = 0.0;
  TArchivoTexto f;
  abre_lectura_vasmo(f, TituloObra + ".ESF");
  if (!f.abierto()) return;  // reported by the opening
  // Builds the exact text searched for, with two decimals: 28 gives "Tiempo: 28.00 días" and 28 -
  // 0.01 gives "Tiempo: 27.99 días".
  const auto linea_tiempo = [](double x) { return "Tiempo: " + formatea_fijo(x, 2) + " días"; };
  busca_cabecera_vasmo(f, cabecera);
  // The last block before the load of hypothesis h ends 0.01 days before it; the hypothesis's
  // own block follows when t is its time.
  const bool en_carga = std::as_const(Hipotesis)[h][1] == t;
  // The comparison above is exact, so t has to be the stored time itself. For hypothesis 3 at its
  // own time of 28, two lines of 27.99 are passed and then the line of 28.00 is searched; for
  // hypothesis 1 the loop does not run.
  const int previos = en_carga ? h - 1 : h;
  // Each search goes on from where the one before stopped, which is what makes the loop count
  // repeated lines with the same time.
  for (int i = 1; i <= previos && !f.fin_archivo(); ++i)
    busca_cabecera_vasmo(f, linea_tiempo(t - 0.01));
  if (en_carga) busca_cabecera_vasmo(f, linea_tiempo(t));
  if (f.fin_archivo()) return;  // a missing line was reported by its search
  f.salta_linea();
  // A bar takes four lines, three for its sections and one more. Section 5 is the second of bar 2,
  // so 4 × 1 + 1 = 5 lines are passed after the one skipped above.
  f.salta_lineas(4 * ((s - 1) / 3) + (s - 1) % 3);
  lee_valores_esfuerzos(f.lee_linea(), f.nombre(), N, M);
  f.cierra();
}
