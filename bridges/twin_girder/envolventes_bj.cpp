/*
 * Turns the load cases of the bridge into combination input for the frame program and a readable
 * listing of the same combinations. The main routine reads the bridge data, creates the listing
 * with its heading, writes the action files, then handles the envelopes one by one in table order.
 * Files grow by appending: a creator writes the first lines and returns the path, and later code
 * adds to it only if the file exists, so one failed creation does not stop the rest. The two
 * constant tables drive the envelope part, and one factor text is passed by reference through
 * every envelope.
 */
#include "bridges/twin_girder/envolventes_bj.hpp"

#include <memory>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

// Entries must stay in position order, because the lookup indexes by p - 1 and does not search the
// position field. The third text is both the name after "E " in an envelope file and the key
// compared in factor_parcial_envolvente_bj, so a renaming has to be made there too. Labels are
// padded with blanks so that the factors line up in the listing.
const AccionEnvolventeBJ kAccionesEnvolventeBJ[kNumAccionesEnvolventeBJ] = {
    {1, "**PESO_PROPIO_MX", "PesoPropio", "Peso Propio         "},
    {2, "**PRETENSADO_MX", "Pretensado", "Pretensado          "},
    {3, "**CARGA_MUERTA_MX", "CargaMuerta", "Carga Muerta        "},
    {4, "**SOBRECARGA_REPARTIDA_MX", "SobrecargasUnif", "Sobrecarga Uniforme "},
    {5, "**CARRO_MX", "Carros", "Carros              "},
    {6, "**TEMP_UNIFORME_MX", "Temperatura", "Temperatura         "},
    {7, "**GRADIENTE_TEMP_MX", "", "Gradiente térmico   "},
    {8, "**REOLOGICAS_MX", "Reologicas", "Reológicas          "},
    {9, "**FRENADO_MX", "Frenado", "Frenado             "},
    {10, "**VIENTO_LONGITUDINAL_MX", "Viento", "Viento              "},
    {11, "**VIENTO_TRANSVERSAL_MX", "", ""},
    {12, "**DESCENSO_DE_APOYOS_MX", "DescensoApoyos", "Descenso de Apoyos  "},
    {13, "**SISMO_MX", "Sismo", "Sismo               "},
};

// Each name serves as the combination looked up in ArchivoCpa, the file name of the envelope and,
// cut to three letters, the group of its factors.
const EnvolventeBJ kEnvolventesBJ[kNumEnvolventesBJ] = {
    {"ELU", "Envolvente de Estado Límite Último"},
    {"ELSCP", "Envolvente de Estado Límite de Servicio. Combinación cuasipermanente"},
    {"ELSFRIF",
     "Envolvente de Estado Límite de Servicio. Combinación frecuente a tiempo infinito"},
    {"ELSFR0F", "Envolvente de Estado Límite de Servicio. Combinación frecuente a tiempo cero"},
    {"ELSPPIF",
     "Envolvente de Estado Límite de Servicio. Combinación poco probable a tiempo infinito"},
    {"ELSPP0F",
     "Envolvente de Estado Límite de Servicio. Combinación poco probable a tiempo cero"},
    {"ELUDISTORSION", "Envolvente para el cálculo de la distorsión de los diafragmas"},
    {"ELSSCFR", "Envolvente para el cálculo de la flecha frecuente"},
};

namespace {

// The positions that have an action, in the order they enter an envelope.
constexpr int kPosicionesEnvolventeBJ[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13};

std::string carpeta_entrada() { return carpeta_k4p_bj() + "/INP/"; }
std::string blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Valid for p from 1 to 13 only; there is no range check.
const AccionEnvolventeBJ& accion(int p) { return kAccionesEnvolventeBJ[p - 1]; }

// Appends to a file of the step; one that could not be created has been reported by its creator
// and is passed over, so the step goes on.
void anade(const std::string& ruta, const std::vector<std::string>& lineas) {
  if (existe_archivo(ruta)) anade_lineas_k4_bj(ruta, lineas);
}

// Writes the lines of an action file created with its first line.
void accion_con_lineas(const std::string& nombre, bool permanente,
                       const std::vector<std::string>& lineas) {
  // The creator returns the path even when the file could not be opened; the append then finds no
  // file and writes nothing.
  anade(crea_archivo_accion_bj(nombre, permanente), lineas);
}

// Lines of cases joined by `separador` ("O" alternatives, "P W" ...).
std::vector<std::string> casos_unidos(const std::vector<std::string>& casos,
                                      const std::string& separador) {
  std::vector<std::string> l;
  // The separator goes between cases only, so n cases give 2n - 1 lines and an empty list stays
  // empty.
  for (std::size_t i = 0; i < casos.size(); ++i) {
    if (i > 0) l.push_back(separador);
    l.push_back(casos[i]);
  }
  return l;
}

void escribe_acciones(int vanos, double descenso) {
  const std::string K = carpeta_entrada();
  std::vector<std::string> l;
  // The count of self-weight cases is not stored anywhere; it is found by probing for files, and
  // the first gap ends it. With files 1, 2 and 4 present, only cases 1 and 2 are listed.
  for (int i = 1; existe_archivo(K + "KMB_PPropio" + entero_a_texto(i) + "_Recovery.LIN"); ++i)
    l.push_back("L PPropio" + entero_a_texto(i) + " 1.0");
  accion_con_lineas("PesoPropio", true, l);

  l.clear();
  for (int i = 1; i <= vanos; ++i) l.push_back("L CMuert" + entero_a_texto(i) + " 1.0");
  accion_con_lineas("CargaMuerta", true, l);

  accion_con_lineas("Reologicas", false, {"L Reolog 1.0"});

  l.clear();
  // Two cases per span, named by span and then index: 2 spans give SCUnif11, SCUnif12, SCUnif21
  // and SCUnif22.
  for (int j = 1; j <= vanos; ++j)
    for (int k = 1; k <= 2; ++k)
      l.push_back("L SCUnif" + entero_a_texto(j) + entero_a_texto(k) + " 1.0");
  accion_con_lineas("SobrecargasUnif", false, casos_unidos(l, "P W"));

  l.clear();
  // Six cases per span, all alternatives of one another: 3 spans give 18 cases and 17 "O" lines.
  // The last digit is always the index within the span, so names stay distinct for 10 spans or
  // more.
  for (int j = 1; j <= vanos; ++j)
    for (int k = 1; k <= 6; ++k)
      l.push_back("L Carro" + entero_a_texto(j) + entero_a_texto(k) + " 1.0");
  accion_con_lineas("Carros", false, casos_unidos(l, "O"));

  // Braking and temperature are entered with both signs as alternatives, since each has a single
  // load case.
  accion_con_lineas("Frenado", false, {"L Frenado 1.0", "O", "L Frenado -1.0"});
  accion_con_lineas("Temperatura", false, {"L Temperat 1.0", "O", "L Temperat -1.0"});
  // The vertical wind pair is repeated on both sides of the "A", once with the longitudinal pair
  // and once with the transverse pair.
  accion_con_lineas("Viento", false,
                    {"L VienLong 1.0", "O", "L VienLong -1.0", "P W", "L VienVert 1.0", "O",
                     "L VienVert -1.0", "A", "P W", "L VienTran 1.0", "O", "L VienTran -1.0",
                     "P W", "L VienVert 1.0", "O", "L VienVert -1.0"});

  if (descenso != 0.0) {
    l = {"L DescE-1 1.0", "O", "L DescE-2 -1.0"};
    // One case fewer than there are spans: 3 spans add DescP-1 and DescP-2, a single span adds
    // none.
    for (int c = 1; c <= vanos - 1; ++c) {
      l.push_back("O");
      l.push_back("L DescP-" + entero_a_texto(c) + " 1.0");
    }
    accion_con_lineas("DescensoApoyos", false, l);
  }
}

// The alternatives 1 + desde .. n + desde of one envelope: the ".NVL" rows and the "F" lines.
// `segundas`: the letter "K" reads "K1" for self-weight, prestress and dead load.
void escribe_alternativas(const std::string& nvl, const std::string& gbs, const std::string& grupo,
                          const CombinacionBJ& comb, const std::vector<int>& entran, int desde,
                          bool segundas, std::string& factor) {
  // Hypotheses count from 1, as do the rows of the switch and letter tables.
  for (int L = 1; L <= comb.num_hipotesis; ++L) {
    std::vector<std::string> listado = {formatea_fijo(L + desde, 0, 8)};
    std::string f = "F ";
    for (const int p : entran) {
      // An action left out still needs its "0.0", because the values of an "F" line follow the
      // order of the "E" lines written before. It gets no row in the listing. Any switch other
      // than "0" counts as taking part here.
      if (comb.conmutadores[L][p] == "0") {
        f += "0.0 ";
        continue;
      }
      std::string codigo = comb.tipos_valor[L][p];
      // Only the letter "K" is split; other letters go to the factor reader unchanged. In the
      // second pass positions 1 to 3 read "K1" while the later ones still read "K2".
      if (codigo == "K") codigo = segundas && p <= 3 ? "K1" : "K2";
      lee_coeficiente_cpa_bj(accion(p).bloque, grupo, codigo, factor);
      listado.push_back(blancos(18) + accion(p).rotulo + blancos(7) + factor);
      f += factor + " ";
    }
    listado.push_back("");
    anade(nvl, listado);
    anade(gbs, {f});
  }
}

void escribe_envolvente(const std::string& nvl, const EnvolventeBJ& e, std::string& factor) {
  const std::string N = e.nombre;
  {
    TArchivoTexto f;
    // Opening for reading only tests that the listing exists; it is then reopened to append the
    // title block of this envelope.
    abre_lectura(f, nvl);
    if (f.abierto()) {
      f.cierra();
      abre_anadir(f, nvl);
      f.escribe_linea(blancos(3) + e.titulo + " [" + N + "]");
      escribe_blancos(f, 3);
      subraya_linea(f, 3);
      f.escribe_linea(blancos(3) + "Alternativa    Hipótesis                   G           ");
      escribe_blancos(f, 3);
      subraya_linea(f, 3);
      f.escribe_linea();
      f.cierra();
    }
  }
  const std::string gbs = crea_archivo_envolvente_bj(N);
  auto comb = std::make_unique<CombinacionBJ>();
  lee_Combi_CPA(ArchivoCpa, N, *comb);
  std::vector<int> entran;
  std::vector<std::string> lineas;
  // The action list is settled over all hypotheses before any alternative is written, so both
  // passes share the same columns. One switch "1" is enough to enter.
  for (const int p : kPosicionesEnvolventeBJ) {
    bool entra = false;
    for (int L = 1; L <= comb->num_hipotesis; ++L) entra = entra || comb->conmutadores[L][p] == "1";
    if (!entra) continue;
    entran.push_back(p);
    lineas.push_back(std::string("E ") + accion(p).archivo);
    lineas.push_back(factor_parcial_envolvente_bj(accion(p).archivo, N));
  }
  anade(gbs, lineas);
  // "ELSFRIF" reads the factors of group "ELS", and "ELUDISTORSION" those of "ELU".
  const std::string grupo = N.substr(0, 3);
  escribe_alternativas(nvl, gbs, grupo, *comb, entran, 0, false, factor);
  // The second pass continues the numbering: with 4 hypotheses the first pass writes alternatives
  // 1 to 4 and this one 5 to 8.
  escribe_alternativas(nvl, gbs, grupo, *comb, entran, comb->num_hipotesis, true, factor);
}

}  // namespace

std::string factor_parcial_envolvente_bj(const std::string& accion, const std::string& envolvente) {
  // The whole name is compared, so "ELUDISTORSION" takes the second column here although its value
  // factors come from group "ELU". An action not named below gets the "Q" line at the end.
  const bool elu = envolvente == "ELU";
  if (accion == "PesoPropio") return elu ? "G 1.35 1.00" : "G 1.00 1.00";
  if (accion == "Pretensado") return elu ? "G 1.00 1.00" : "G 1.10 1.00";
  if (accion == "CargaMuerta") return elu ? "G 2.03 1.00" : "G 1.00 1.00";
  if (accion == "Reologicas") return elu ? "Q 1.35 1.00" : "Q 1.00 1.00";
  if (accion == "Sismo") return "Q 1.00 1.00";
  return elu ? "Q 1.50 0.60" : "Q 1.00 0.60";
}

std::string crea_archivo_accion_bj(const std::string& nombre, bool permanente) {
  const std::string ruta = carpeta_entrada() + nombre + ".EWK";
  TArchivoTexto f;
  crea_archivo(f, ruta);
  if (f.abierto()) {
    f.escribe_linea(permanente ? "P S" : "P W");
    f.cierra();
  }
  return ruta;
}

std::string crea_archivo_envolvente_bj(const std::string& nombre) {
  const std::string ruta = carpeta_entrada() + nombre + ".GBS";
  TArchivoTexto f;
  crea_archivo(f, ruta);
  if (f.abierto()) {
    // These two lines must come first; the action and alternative lines are appended after them.
    f.escribe_linea("M 1");
    f.escribe_linea("T T");
    f.cierra();
  }
  return ruta;
}

void preproceso_envolventes_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  // 1-2. The bridge.
  muestra_en_salida(barra_paso, "Ejecutando preproceso Envolventes");
  muestra_en_salida(barra_accion, "Leyendo datos del puente");
  std::string titulo;
  int vanos = 1, divisiones = 10;
  lee_datos_generales(titulo, vanos, divisiones);
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  auto diafragma = std::make_unique<DiafragmaIntermedio>();
  lee_diafragma_intermedio(ArchivoDatos, vanos, *diafragma);
  // Zero means no settlement, and the action file is then left out.
  double descenso = 0.0;
  lee_Descenso_de_Apoyos_MX(descenso);

  // 3. The listing's head.
  const std::string nvl = BaseObra + ".NVL";
  {
    TArchivoTexto f;
    // The listing has to exist before the envelopes are written, since they only append to it. If
    // it cannot be created, the action and envelope files are still written.
    crea_archivo(f, nvl);
    if (f.abierto()) {
      escribe_cabecera_listado(f, TituloProyecto, kModuloListadosBJ, 5);
      f.escribe_linea();
      f.escribe_linea("     Definición de envolventes empleadas en el cálculo con KALMOR4");
      f.escribe_linea();
      f.escribe_linea();
      f.cierra();
    }
  }

  // 4. Action files.
  muestra_en_salida(barra_accion, "Creando archivos de acciones");
  escribe_acciones(vanos, descenso);

  // 5. Envelope files. The factor text of a letter the factor reader does not know stays the one
  // read before it.
  muestra_en_salida(barra_accion, "Creando archivos de envolventes");
  // Declared outside the loop, so a carried-over factor can also come from the previous envelope;
  // changing the envelope order could change such a value.
  std::string factor;
  for (const EnvolventeBJ& e : kEnvolventesBJ) escribe_envolvente(nvl, e, factor);

  // 6.
  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Preproceso acabado");
}
