/*
 * Writes the analysis blocks of the generated data file, one function to a block, by appending to
 * `salida`. A shared frame opens both files afresh for each block, so the blocks come out in the
 * order of the calls, whatever their order in the user's file. Most blocks take a plain
 * copy-or-default path; **DATOS_GENERALES, **FLUENCIA and **COMPOSICION_HORMIGON have their own
 * handling of a found block. The one value carried between blocks is the creep-model code, read
 * with **FLUENCIA and needed by **COMPOSICION_HORMIGON to know how many lines a concrete type
 * takes.
 */
#include "vasmo/dovelas/datos_vmr_dovelas.hpp"

#include <functional>
#include <initializer_list>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"
#include "section/rutinas_seccion.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

using Lineas = std::initializer_list<const char*>;

// The labels go into the data file together with the numbers, so both must keep the same order. By
// default types 1 and 2 use this line; kL2b, for type 3, differs only in cement (350 instead of
// 400) and fck (300 instead of 400).
const char* const kL2a =
    "400 150 1100 730 400 2 1.2       line2 1type: cement "
    "content,water content,weight of coarse "
    "aggregate,fine aggregate,fck,alfa1,alfa2";
const char* const kL2b =
    "350 150 1100 730 300 2 1.2       line2 1type: cement "
    "content,water content,weight of coarse "
    "aggregate,fine aggregate,fck,alfa1,alfa2";
const char* const kLACI =
    "2.35 780      line 3  for ACI Model Only: Creep "
    "coefficient at infinity and shrinkage strain "
    "at infinity";
const char* const kLB3 = "0 0 0 0 0     line 3  for B3 Model Only: Adjusted coefficients";
// The first two numbers multiply creep and shrinkage; 1 1 leaves both at the value the model
// gives.
const char* const kL4on =
    "1 1 1 1         line4 amplif.factor for creep,amplif.factor for "
    "shrinkage,p1,p2(for B3model)";
// 0 0 cancels creep and shrinkage, which is how type 2 is kept free of them while it is still
// declared with as many lines as the other types.
const char* const kL4off =
    "0 0 1 1         line4 amplif.factor for creep,amplif.factor for "
    "shrinkage,p1,p2(for B3model)";

void escribe_lineas(TArchivoTexto& f, Lineas lineas) {
  for (const char* linea : lineas) f.escribe_linea(linea);
}

// The common frame of every block writer: both files opened, an empty line and
// the header written, the header searched in the user's file; `encontrado` runs
// on a found block (the input on the line after the header), `defecto`
// otherwise. A user's file that could not be opened counts as holding no block.
void escribe_bloque(const std::string& entrada, const std::string& salida,
                    const std::string& cabecera,
                    const std::function<void(TArchivoTexto&, TArchivoTexto&)>& encontrado,
                    const std::function<void(TArchivoTexto&)>& defecto) {
  TArchivoTexto fs;
  // Appending means that each call adds one more block at the end; calling a writer twice for the
  // same file would leave the block there twice.
  abre_anadir(fs, salida);
  TArchivoTexto fe;
  abre_lectura_vasmo(fe, entrada);
  fs.escribe_linea();
  fs.escribe_linea(cabecera);
  // Stays 0 when the user's file did not open, which leads to the default lines. The header is
  // already in the output by then, so neither callback may write it again.
  int hallado = 0;
  if (fe.abierto()) cabecera_vasmo(cabecera, fe, hallado);
  if (hallado == 1)
    encontrado(fe, fs);
  else
    defecto(fs);
  fe.cierra();
  fs.cierra();
}

// A block copied whole from the user's file, or written with its default lines.
void escribe_bloque_copiado(const std::string& entrada, const std::string& salida,
                            const std::string& cabecera, Lineas defecto) {
  // The copy routine is itself the `encontrado` callback. The lambda may hold `defecto` by
  // reference because escribe_bloque runs it before returning, while the caller's list is still
  // alive.
  escribe_bloque(entrada, salida, cabecera, copia_bloque_hasta_cabecera,
                 [&](TArchivoTexto& fs) { escribe_lineas(fs, defecto); });
}

// Copies up to n lines (fewer when the user's file ends first).
void copia_lineas(TArchivoTexto& fe, TArchivoTexto& fs, int n) {
  // The end of the file is tested before each read, and n of zero or less copies nothing.
  for (int i = 1; i <= n && !fe.fin_archivo(); ++i) fs.escribe_linea(fe.lee_linea());
}

// The first field of a line as a whole number (message and halt when it is not
// one).
int primer_entero(const std::string& linea, const std::string& mensaje) {
  // Only the first field is converted because the data lines carry a label after the value: "4
  // line2   number of terms" gives 4.
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  int valor = 0;
  lee_entero(campos[1], valor, mensaje);
  return valor;
}

// The creep-law lines of one concrete type: ACI (1) and B3 (0) have their own
// line.
void escribe_lineas_modelo(TArchivoTexto& fs, int modelo_fluencia) {
  // Any other code, such as the default 3, adds no line, so a type then has two lines instead of
  // three.
  if (modelo_fluencia == 1) fs.escribe_linea(kLACI);
  if (modelo_fluencia == 0) fs.escribe_linea(kLB3);
}

}  // namespace

void escribe_datos_generales_vmr_dovelas(const std::string& entrada, const std::string& salida,
                                         int num_secciones) {
  // The section count comes from the generated model and is written in both cases; a count in the
  // user's block is not copied, since it would not match the sections generated here.
  const std::string linea9 =
      entero_a_texto(num_secciones) + "                   line9   number of section type";
  escribe_bloque(
      entrada, salida, "**DATOS_GENERALES",
      [&](TArchivoTexto& fe, TArchivoTexto& fs) {
        copia_lineas(fe, fs, 1);
        const std::string linea2 = fe.lee_linea();
        const int terminos =
            primer_entero(linea2, "Error leyendo número de términos (Entero) en **DATOS_GENERALES");
        // Written whole, so the user's label is kept, and only after its number has been read.
        fs.escribe_linea(linea2);
        copia_lineas(fe, fs, terminos);
        copia_lineas(fe, fs, 2);
        fs.escribe_linea(linea9);
      },
      [&](TArchivoTexto& fs) {
        // The 4 on line2 must equal the number of lamda_i lines below it, because a reader finds
        // the lines after them by that count. Each lamda_i is a tenth of the one before.
        escribe_lineas(
            fs,
            {"4               line1   type of model ... Dirichlet series",
             "4               line2   number of terms, this value is enough",
             "1               line3   lamda_i = 10e-0", "0.1             line4   lamda_i = 10e-1",
             "0.01            line5   lamda_i = 10e-2", "0.001           line6   lamda_i = 10e-3",
             "0               line7   reference level",
             "30000           line8   time of calculation"});
        fs.escribe_linea(linea9);
      });
}

void escribe_tiempo_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(
      entrada, salida, "**TIEMPO",
      {"2               line1   type of model", "0.1 10.0        line2   ct1, ct2",
       "1               line3   restart discretization"});
}

// The defaults of this block, **FLUENCIA and **RETRACCION all name model 3, MC90. Each block falls
// back on its own, so a user who gives only one of them gets MC90 in the other two.
void escribe_modulo_deformacion_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(entrada, salida, "**MODULO_DEFORMACION",
                         {"3               line1   MC90 model"});
}

// Copies just the first line of the user's block, the one with the model code; further lines of
// that block do not reach the output. The callbacks set `modelo` through the captured reference
// before escribe_bloque returns.
int escribe_fluencia_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  int modelo = 3;
  escribe_bloque(
      entrada, salida, "**FLUENCIA",
      [&](TArchivoTexto& fe, TArchivoTexto& fs) {
        const std::string linea = fe.lee_linea();
        modelo = primer_entero(linea, "Error al leer el modelo de fluencia (Entero) en **FLUENCIA");
        fs.escribe_linea(linea);
      },
      [&](TArchivoTexto& fs) {
        fs.escribe_linea("3               line1   MC90 model");
        modelo = 3;
      });
  return modelo;
}

void escribe_retraccion_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(entrada, salida, "**RETRACCION", {"3               line1   MC90 model"});
}

void escribe_relajacion_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(
      entrada, salida, "**RELAJACION",
      {"2               line1   CEB model", "19000 0.78       line2   fpu,relax.influence"});
}

// The 2 on line1 counts the time lines that follow it. By default temperature 20 and RH 70 are the
// same on both lines, from time 0 to 10E6, so the environment is constant.
void escribe_historia_ambiental_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(
      entrada, salida, "**HISTORIA_AMBIENTAL",
      {"2               line1   number of intervals", "0 20 70         line2   time,temperature,RH",
       "10E6 20 70      line3   time,temperature,RH"});
}

// modelo_fluencia must be the code returned by escribe_fluencia_vmr_dovelas for the same user's
// file, since it decides the number of lines read and written for each type.
void escribe_composicion_hormigon_vmr_dovelas(const std::string& entrada, const std::string& salida,
                                              int modelo_fluencia) {
  // Type 1 the deck, type 2 the internal hole (no creep), type 3 the piers.
  escribe_bloque(
      entrada, salida, "**COMPOSICION_HORMIGON",
      [&](TArchivoTexto& fe, TArchivoTexto& fs) {
        // The user's own number of types is dropped: the output declares three, of which only the
        // first is taken from the user.
        fe.salta_linea();
        fs.escribe_linea("3               line1   number of types");
        // Type 1 of the user's block: mix line, model line (codes 0 and 1 only) and factor line.
        // With code 1 the block has 1 + 3 + 3 + 3 = 10 lines, with code 3 it has 1 + 2 + 2 + 2 =
        // 7. Copying the wrong number would shift every line after it.
        copia_lineas(fe, fs, modelo_fluencia == 0 || modelo_fluencia == 1 ? 3 : 2);
        fs.escribe_linea(kL2a);
        escribe_lineas_modelo(fs, modelo_fluencia);
        fs.escribe_linea(kL4off);
        fs.escribe_linea(kL2b);
        escribe_lineas_modelo(fs, modelo_fluencia);
        fs.escribe_linea(kL4on);
      },
      [&](TArchivoTexto& fs) {
        fs.escribe_linea(
            "3               line1   number of types  Type 1 for "
            "deck, Type 2 for internal hole "
            "- no creep, Type 3 for piers");
        // Mix line and factor line of types 1, 2 and 3, in that order; the position in this table
        // is the type number. Only the second has its factors at zero.
        const std::pair<const char*, const char*> tipos[] = {
            {kL2a, kL4on}, {kL2a, kL4off}, {kL2b, kL4on}};
        for (const auto& [l2, l4] : tipos) {
          fs.escribe_linea(l2);
          escribe_lineas_modelo(fs, modelo_fluencia);
          fs.escribe_linea(l4);
        }
      });
}

void escribe_resultados_si_t_carga_vmr_dovelas(const std::string& entrada,
                                               const std::string& salida) {
  escribe_bloque_copiado(entrada, salida, "**RESULTADOS_SI_T_CARGA",
                         {"0               line1   0...produce all "
                          "results,1...only results for loading time"});
}

// One flag line for each result file, told apart by position, so a line left out or moved would
// switch a different output. The defaults put a 1 on all eleven.
void escribe_resultados_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(entrada, salida, "**RESULTADOS",
                         {"1               line1   Homogenized cross-section properties, output: "
                          "*name*.CAR",
                          "1               line2   Deformations and curvatures, output: "
                          "*name*.DEF",
                          "1               line3   Stress in passive reinforcement, output: "
                          "*name*.PSV",
                          "1               line4   Stress in structural steel, output: *name*.AES",
                          "1               line5   Stress in concrete, output: *name*.SIG",
                          "1               line6   Stress in prestressing, output: *name*.ACT",
                          "1               line7   Relaxation of prestressing: *name*.REL",
                          "1               line8   Prestressing layout and force along cable, "
                          "output: *name*.DEP",
                          "1               line9   Displacements, output: *name*.DES",
                          "1               line10  Forces in bars, output: *name*.ESF",
                          "1               line11  Reactions, output: *name*.REA"});
}

// The default 0 here, in **FISURACION and in **RESISTENCIA_A_TRACCION leaves these three effects
// out of the analysis unless the user's file holds the block.
void escribe_no_linealidad_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(entrada, salida, "**DATOS_NO_LINEALIDAD",
                         {"0               line1   0...Do not consider non linear creep"});
}

void escribe_fisuracion_vmr_dovelas(const std::string& entrada, const std::string& salida) {
  escribe_bloque_copiado(entrada, salida, "**FISURACION",
                         {"0               line1   0...Do not consider cracking"});
}

void escribe_resistencia_traccion_vmr_dovelas(const std::string& entrada,
                                              const std::string& salida) {
  escribe_bloque_copiado(entrada, salida, "**RESISTENCIA_A_TRACCION",
                         {"0               line1   0...Do not consider tensile "
                          "strength when cracked"});
}

void escribe_datos_vmr_dovelas(const std::string& entrada, const std::string& salida,
                               int /*sin_uso*/, int num_secciones) {
  // num_secciones is used only here, for the last line of **DATOS_GENERALES, so it must already
  // count the deck and pier sections.
  escribe_datos_generales_vmr_dovelas(entrada, salida, num_secciones);
  escribe_tiempo_vmr_dovelas(entrada, salida);
  escribe_modulo_deformacion_vmr_dovelas(entrada, salida);
  // Has to run before the concrete composition is written, which needs the code returned.
  const int modelo_fluencia = escribe_fluencia_vmr_dovelas(entrada, salida);
  escribe_retraccion_vmr_dovelas(entrada, salida);
  escribe_relajacion_vmr_dovelas(entrada, salida);
  escribe_historia_ambiental_vmr_dovelas(entrada, salida);
  escribe_composicion_hormigon_vmr_dovelas(entrada, salida, modelo_fluencia);
  escribe_resultados_si_t_carga_vmr_dovelas(entrada, salida);
  escribe_resultados_vmr_dovelas(entrada, salida);
  escribe_no_linealidad_vmr_dovelas(entrada, salida);
  escribe_fisuracion_vmr_dovelas(entrada, salida);
  escribe_resistencia_traccion_vmr_dovelas(entrada, salida);
}
