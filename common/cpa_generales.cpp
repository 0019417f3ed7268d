// Readers of the general blocks of the bridge project data file (".CPA").

#include "common/cpa_generales.hpp"

#include <initializer_list>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

// The log name given to the halting header search (it logs only through TrazaZir).
const std::string kLogZir = "ZIR.LOG";
// Joined straight onto CarpetaProyecto in both branches of lee_opciones_cpa, with no separator
// between them, so the folder has to bring its own trailing backslash.
const std::string kArchivoImbricado = "RUd_IAP_IAPF.CPA";

// Does no case or accent folding of its own, so callers list each spelling they accept; the first
// hit ends the search.
bool contiene_alguna(const std::string& texto, std::initializer_list<const char*> palabras) {
  for (const char* p : palabras)
    if (contiene(texto, p)) return true;
  return false;
}

// Appends lines to a log, creating it when missing; no log named, nothing written. A log that
// cannot be written has been reported by the opener and is left alone: the reader goes on with
// its defaults.
void anade_al_log(const std::string& archivo_log, std::initializer_list<std::string> lineas) {
  if (archivo_log.empty()) return;
  TArchivoTexto log;
  if (existe_archivo(archivo_log))
    abre_anadir(log, archivo_log);
  else
    crea_archivo(log, archivo_log);
  if (!log.abierto()) return;
  for (const std::string& linea : lineas) log.escribe_linea(linea);
  log.cierra();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Title and general data

void lee_titulo_obra(std::string& titulo) {
  LecturaArchivo l(ArchivoDatos);
  titulo = l.f.lee_linea();
}

// The title is taken before the header search, while the reader still stands on the first line.
// Both outcomes, block found or defaults taken, go through the same closing check.
void lee_datos_generales(std::string& titulo, int& vanos, int& divisor, bool* encontrado) {
  LecturaArchivo l(ArchivoDatos);
  titulo = l.f.lee_linea();
  bool hay_bloque = false;
  cabecera_opcional("**DATOS_GENERALES", l.f, hay_bloque);
  if (encontrado != nullptr) *encontrado = hay_bloque;
  if (hay_bloque) {
    // Both words must be present: a line holding just "3" gives 3 spans, then field 2 reads "x"
    // and halts with the divisor's message.
    const TCampos campos = separa_linea(l.f);
    lee_entero(campos[1], vanos,
               "Error en lectura de número de vanos en **DATOS_GENERALES Rutina: "
               "lee_datos_generales - Unidad: lstleedp");
    lee_entero(campos[2], divisor,
               "Error en lectura del divisor de vanos en **DATOS_GENERALES Rutina: "
               "lee_datos_generales - Unidad: lstleedp");
  } else {
    vanos = 1;
    divisor = 10;
  }
  comprueba_lectura_zir("**DATOS_GENERALES", l.f.nombre());
}

// ---------------------------------------------------------------------------------------------
// Options and structure kind

void lee_opciones_cpa(const std::string& archivo, std::string& archivo_datos,
                      std::string& carpeta_analisis, bool imbricado, bool muestra_mensaje) {
  LecturaArchivo l(archivo);
  bool encontrado = false;
  cabecera_opcional("**OPC", l.f, encontrado);
  if (encontrado) {
    archivo_datos = l.f.lee_linea();
    // The file name line is read even when it is replaced here, because the folder is on the line
    // after it; skipping that read would take the name for the folder.
    if (imbricado) archivo_datos = CarpetaProyecto + kArchivoImbricado;
    // The folder leaves here ending in a backslash, so file names can be appended directly:
    // "C:\OBRA" becomes "C:\OBRA\", and "C:\OBRA\" stays as it is.
    carpeta_analisis = l.f.lee_linea();
    // A folder line left empty (or blank) means the project folder.
    if (recorta(carpeta_analisis).empty())
      carpeta_analisis = CarpetaProyecto;
    else if (!carpeta_analisis.ends_with('\\'))
      carpeta_analisis += '\\';
  } else {
    // The parameter hides the function of the same name inside this body, hence the :: on the call
    // below.
    if (muestra_mensaje)
      ::muestra_mensaje(
          "No se encontró la cabecera **OPC. Se utiliza CPA IMbricado y se genera obras de "
          "KALMOR en el directorio de la obra");
    // The global flag is set on this path alone. When the block is found it keeps its earlier
    // value, whatever `imbricado` says.
    CpaImbricado = true;
    archivo_datos = CarpetaProyecto + kArchivoImbricado;
    carpeta_analisis = CarpetaProyecto;
  }
}

// Tries the kind's name first and falls back to the section code only when the first header is
// absent. Since some branches leave `tipo` or `codigo` untouched, callers should initialise both
// before the call.
void lee_tipo_de_puente(const std::string& archivo, int& tipo, int& codigo,
                        std::string& barra_estado) {
  bool encontrado = false;
  {
    // The inner scope ends this reader's life before the fallback opens the same file again.
    LecturaArchivo l(archivo);
    cabecera_opcional("**TIPO_DE_ESTRUCTURA", l.f, encontrado);
    if (encontrado) {
      // Only the first 20 characters of the line count.
      TCampos campos;
      int n = 0;
      separa_campos(copia(l.f.lee_linea(), 1, 20), ' ', n, campos);
      const std::string& palabra = campos[1];
      // Every group that matches overrides the groups before it.
      if (contiene_alguna(palabra, {"LOSA", "Losa", "losa"})) {
        tipo = 0;
        // The slab is the one kind whose code comes from the file: "LOSA 2" gives code 2, while
        // "LOSA" alone leaves field 2 as "x" and halts.
        lee_entero(campos[2], codigo,
                   "Error en definición de tipo de estructura (LOSA). Cabecera: "
                   "**TIPO_DE_ESTRUCTURA; Unidad: lstleedp; subrutina: lee_tipo_de_puente");
        // Codes -2 and -3 are folded into 1; other values pass on as read, with no range check.
        if (codigo == -2 || codigo == -3) codigo = 1;
        barra_estado = "Tipo de Puente: Puente LOSA";
      }
      if (contiene_alguna(palabra, {"VIGA", "Viga", "viga"})) {
        // The code is not assigned for beams, so the caller's value survives.
        tipo = 1;
        barra_estado = "Tipo de Puente: Puente de VIGAS";
      }
      if (contiene_alguna(palabra, {"MIXTO", "Mixto", "mixto"})) {
        tipo = 2;
        codigo = 3;
        barra_estado = "Tipo de Puente: Puente MIXTO tipo CAJÓN";
      }
      // Just the first word is tested, so "MIXTO CAJON" stays at kind 2. Joined as "MIXTO-CAJON"
      // it matches both groups and ends as kind 3, still with the code 3 set by the group above.
      if (contiene_alguna(palabra, {"CAJON", "Cajon", "cajon", "CAJÓN", "Cajón", "cajón"})) {
        tipo = 3;
        barra_estado = "Tipo de Puente: Paso inferior - CAJÓN";
      }
      if (contiene_alguna(
              palabra, {"BIJACENA", "Bijácena", "bijácena", "BIJÁCENA", "Bijacena", "bijacena"})) {
        tipo = 4;
        codigo = 4;
        barra_estado = "Tipo de Puente: Puente MIXTO tipo BIJÁCENA";
      }
      // Finding the header settles the matter even if no group matched: the section code is then
      // not consulted, and kind, code and status text stay as the caller gave them.
      return;
    }
  }

  // A new reader starts again from the top of the file, as the first search has already moved
  // through it.
  LecturaArchivo l(archivo);
  cabecera_opcional("**CODIGO_DEF_SECCIONES", l.f, encontrado);
  if (!encontrado) {
    muestra_mensaje(
        "Error en definición de tipo de estructura. No se encuentran cabeceras "
        "**TIPO_DE_ESTRUCTURA ni **CODIGO_DEF_SECCIONES Unidad: lsteleedp; Subrutina: "
        "lee_tipo_de_puente");
    return;
  }
  TCampos campos;
  int n = 0;
  separa_campos(copia(l.f.lee_linea(), 1, 20), ' ', n, campos);
  lee_entero(campos[1], codigo,
             "Error en definición de tipo de estructura Cabecera: **CODIGO_DEF_SECCIONES; "
             "Unidad: lstleedp; subrutina: lee_tipo_de_puente");
  // This block can yield kinds 0, 2 and 4 but not beams or the underpass box. A code outside 1 to
  // 4 is still stored in `codigo`, while `tipo` and the status text stay unchanged: code 7 returns
  // 7 with the caller's kind.
  if (codigo == 1 || codigo == 2) {
    tipo = 0;
    barra_estado = "Tipo de Puente: Puente LOSA";
  } else if (codigo == 3) {
    tipo = 2;
    barra_estado = "Tipo de Puente: Puente MIXTO Cajón";
  } else if (codigo == 4) {
    tipo = 4;
    barra_estado = "Tipo de Puente: Puente MIXTO Bijácena";
  }
}

// ---------------------------------------------------------------------------------------------
// Materials and concrete

void lee_caracteristicas_materiales(TablaFija<double, 1, 13>& valores) {
  LecturaArchivo l(ArchivoDatos);
  cabecera("**CARACTERISTICAS_MATERIALES", l.f, kLogZir);
  // Values per line: 1-2, 3-7, 8-10, 11-13.
  int k = 1;
  for (int por_linea : {2, 5, 3, 3}) {
    for (int j = 0; j < por_linea; ++j) valores[k++] = l.f.lee_real();
    // Drops whatever follows the expected numbers, such as a trailing note, so that the next group
    // starts on its own line.
    l.f.salta_linea();
  }
  comprueba_lectura_zir("**CARACTERISTICAS_MATERIALES", l.f.nombre());
}

void lee_materiales_cpa(const std::string& archivo, TMaterialesCpa& m) {
  LecturaArchivo l(archivo);
  cabecera("**MATERIALES", l.f, kLogZir);
  TArchivoTexto& f = l.f;
  bool error = false;
  try {
    // The indices follow the order of the file, not the numeric order: a first line "7 8 9" stores
    // 7 in entry 2, 8 in entry 1 and 9 in entry 3.
    m.enteros[2] = f.lee_entero();
    m.enteros[1] = f.lee_entero();
    m.enteros[3] = f.lee_entero();
    f.salta_linea();
    m.enteros[4] = lee_entero_linea(f);
    m.enteros[5] = f.lee_entero();
    m.enteros[6] = f.lee_entero();
    f.salta_linea();
    m.reales[5] = lee_real_linea(f);
    m.reales[2] = f.lee_real();
    m.reales[3] = f.lee_real();
    m.reales[4] = f.lee_real();
    f.salta_linea();
  } catch (const ErrorES&) {
    // A value that does not read is this block's own read error, reported below.
    error = true;
  }
  m.reales[1] = 21000000.0;
  // A nonzero status counts as a read error too, even when nothing was thrown, and ends in the
  // same message.
  if (resultado_es() != 0) error = true;
  if (error) {
    detiene_con_mensaje("ERROR leyendo datos en **MATERIALES");
  }
}

void lee_modelo_Ec(int& modelo) {
  LecturaArchivo l(ArchivoDatos);
  cabecera("**MODELO_EC", l.f, kLogZir);
  // The line is kept whole because the range warning below quotes it.
  const std::string linea = l.f.lee_linea();
  TCampos campos;
  int n = 0;
  separa_campos(linea, ' ', n, campos);
  lee_entero(campos[1], modelo,
             "Error al leer el modelo de Ec que se ha definido en **MODELO_EC en lee_modelo_Ec - "
             "Unidad lstleedp");
  if (modelo < 1 || modelo > 5)
    muestra_mensaje(
        "Modelo de Ec no válido en **MODELO_EC (modelos 1 a 5) Rutina: lee_modelo_Ec "
        "- Unidad: lstleedp. Linea: " +
        linea);
  comprueba_lectura_zir("**MODELO_EC", l.f.nombre());
}

void lee_parametros_reologicos(double& retraccion, double& fluencia, double& envejecimiento) {
  LecturaArchivo l(ArchivoDatos);
  bool encontrado = false;
  cabecera_contiene("**PARAMETROS_REOLOGICOS", l.f, encontrado);
  // The defaults come as a set: they apply when the header is missing, not field by field. Once
  // the header is there, a line with two words halts on the ageing coefficient.
  if (!encontrado) {
    retraccion = 350.0;
    fluencia = 2.5;
    envejecimiento = 0.8;
    return;
  }
  const TCampos campos = separa_linea(l.f);
  lee_real(campos[1], retraccion,
           "Error en lectura de deformación de retracción en **PARAMETROS_REOLOGICOS Rutina: "
           "lee_parametros_reologicos - Unidad: lstleedp");
  lee_real(campos[2], fluencia,
           "Error en lectura de coeficiente de fluencia en **PARAMETROS_REOLOGICOS Rutina: "
           "lee_parametros_reologicos - Unidad: lstleedp");
  lee_real(campos[3], envejecimiento,
           "Error en lectura de coeficiente de envejecimiento en **PARAMETROS_REOLOGICOS Rutina: "
           "lee_parametros_reologicos - Unidad: lstleedp");
}

// The first parameter is unused; whatever is passed, the block is looked for in ArchivoDatos.
void lee_pretensado(const std::string& /*ignorado*/, int& valor) {
  LecturaArchivo l(ArchivoDatos);
  bool encontrado = false;
  cabecera_contiene("**PRETENSADO", l.f, encontrado);
  valor = 0;
  if (!encontrado) return;
  valor = lee_entero_linea(l.f);
}

// ---------------------------------------------------------------------------------------------
// Code, seismic and railway switches

void lee_normativa_aashto() {
  LecturaArchivo l(ArchivoCpaZir);
  bool encontrado = false;
  cabecera_opcional("**NORMATIVA_AASHTO", l.f, encontrado);
  // The && keeps the next line from being read when the header is missing. The global is assigned
  // on every call, so a true left by an earlier project does not survive.
  NormativaAashto = encontrado && empieza_por_letra(separa_linea(l.f)[1], 'S', 's');
}

void lee_considera_sismo(bool& considera) {
  LecturaArchivo l(ArchivoDatos);
  bool encontrado = false;
  cabecera_contiene("**CONSIDERA_SISMO", l.f, encontrado);
  considera = false;
  if (!encontrado) return;
  // The field must be a number: 1 turns the check on, 0 or 2 leave it off, and a word such as "SI"
  // halts with the message.
  int valor = 0;
  lee_entero(separa_linea(l.f)[1], valor, "Error al leer **CONSIDERA_SISMO");
  considera = valor == 1;
}

void lee_ffcc(const std::string& /*ignorado*/, int& entero, double& real, std::string& texto) {
  LecturaArchivo l(ArchivoDatos);
  bool encontrado = false;
  cabecera_opcional("**FFCC", l.f, encontrado);
  PuenteFFCC = false;
  if (encontrado) {
    const std::string campo = separa_linea(l.f)[1];
    // The whole word has to match one of the three spellings, unlike the switches that look at the
    // first letter: "Sí" or "S" leaves the flag false.
    PuenteFFCC = campo == "Si" || campo == "si" || campo == "SI";
  }
  // A missing block and a field other than yes share this exit, so -1000 marks both values as not
  // given.
  if (!PuenteFFCC) {
    entero = -1000;
    real = -1000.0;
    return;
  }
  entero = l.f.lee_entero();
  real = l.f.lee_real();
  // Leaves the line of the two numbers; without it the split below would work on the rest of that
  // line instead of the text line.
  l.f.salta_linea();
  texto = separa_linea(l.f)[1];
}

// ---------------------------------------------------------------------------------------------
// Deflection, camber, stiffeners and live-load factors

void lee_tipo_puente_flecha(const std::string& archivo, int& tipo) {
  LecturaArchivo l(archivo);
  bool encontrado = false;
  cabecera_opcional("[PUENTE DE CARRETERA O PASARELA (LIM FLECHA)]", l.f, encontrado);
  // && binds tighter than ?:, so the test is "found and begins with P". A blank line after the
  // header reads as "x" and gives 1.
  tipo = encontrado && empieza_por_letra(separa_linea(l.f)[1], 'P', 'p') ? 2 : 1;
}

void lee_tipo_via_contraflechas(const std::string& archivo, int& tipo) {
  LecturaArchivo l(archivo);
  bool encontrado = false;
  cabecera_opcional("[TIPO VÍA CONTRAFLECHAS]", l.f, encontrado);
  tipo = 1;
  if (!encontrado) return;
  const TCampos campos = separa_linea(l.f);
  // Field 1 is decided before field 2 is looked at: "A R" gives 1, "B R" gives 2, and a lone "R"
  // gives 3 because its second field reads "x".
  if (empieza_por_letra(campos[1], 'A', 'a'))
    tipo = 1;
  else if (empieza_por_letra(campos[2], 'R', 'r'))
    tipo = 2;
  else
    tipo = 3;
}

void lee_peso_rigidizadores(const std::string& archivo, const std::string& archivo_log,
                            double& peso) {
  const std::string cab = "[d PESO RIG. Y DIAG. KG/M2]";
  bool encontrado = false;
  {
    // This scope closes the data file before the log is opened; the return inside it means the
    // default and its log lines are reached only without the header.
    LecturaArchivo l(archivo);
    cabecera_opcional(cab, l.f, encontrado);
    if (encontrado) {
      lee_real(separa_linea(l.f)[1], peso, "Error en lectura en " + cab);
      return;
    }
  }
  peso = 50.0;
  anade_al_log(archivo_log,
               {"cabecera " + cab + " no encontrada", "Se toma PesoRigDiag=50 kg/cm2"});
}

void lee_coeficientes_sobrecargas(const std::string& archivo, const std::string& archivo_log,
                                  double& coef_sc, double& coef_carro, bool& marca) {
  const std::string cab = "[d COEFICIENTES MULTIPLICADORES DE SOBRECARGAS]";
  bool encontrado = false;
  {
    LecturaArchivo l(archivo);
    cabecera_opcional(cab, l.f, encontrado);
    if (encontrado) {
      marca = empieza_por_letra(separa_linea(l.f)[1], 'B', 'b');
      // The split above has used up the flag's line, so the factors come from what follows: "B"
      // and then "1.2 1.5" give true, 1.2 and 1.5.
      coef_sc = l.f.lee_real();
      coef_carro = l.f.lee_real();
      l.f.salta_linea();
      return;
    }
  }
  marca = false;
  coef_sc = 1.0;
  coef_carro = 1.0;
  anade_al_log(archivo_log, {"cabecera " + cab + " no encontrada",
                             "Se toma CoefMultsc=1.00 y CoefMultCarro=1.00"});
}

// ---------------------------------------------------------------------------------------------
// Deck support length and construction process

void lee_entrega_tablero(std::array<double, 2>& entrega) {
  LecturaArchivo l(ArchivoDatos);
  cabecera("**ENTREGA", l.f, kLogZir);
  const std::string linea = l.f.lee_linea();
  TCampos campos;
  int n = 0;
  separa_campos(linea, ' ', n, campos);
  // Set before the read so that a blank line leaves 0.5 for both ends.
  entrega[0] = 0.5;
  if (n > 0)
    lee_real(campos[1], entrega[0], "Error Leyendo la Entrega del Tablero. Linea " + linea);
  bool ok = false;
  // Failure here is reported through `ok` instead of halting, so a remark after the first number
  // is accepted: "0.6 0.8" gives 0.6 and 0.8, "0.6 m" gives 0.6 twice.
  if (n > 1) lee_real_flag(campos[2], entrega[1], ok);
  if (!ok) entrega[1] = entrega[0];
}

void lee_proceso_constructivo_vigas(proceso_losa& losa, std::array<double, 3>& edades,
                                    std::string& barra_estado) {
  const std::string cab = "**PROCESO_CONSTRUCTIVO";
  // Starts at no known kind, so if lee_tipo_de_puente leaves it alone neither branch below runs.
  int tipo = -1;
  int codigo = 0;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra_estado);

  LecturaArchivo l(ArchivoDatos);
  TArchivoTexto& f = l.f;
  cabecera(cab, f, kLogZir);
  if (tipo == 0) {
    const int fases = lee_entero_linea(f);
    // Checked before the loop because the count drives the index into the fixed tables of `losa`;
    // the block count below is held to its own limit for the same reason.
    if (fases < 0 || fases > kMaxFasesLosa) {
      detiene_con_mensaje("Número de fases no válido en " + cab + ": " + entero_a_texto(fases) +
                      " (máximo " + entero_a_texto(kMaxFasesLosa) + ")");
    }
    losa.num_fases = fases;
    for (int i = 1; i <= fases; ++i) {
      losa.fecha_hormigonado[i] = f.lee_real();
      losa.fecha_tesado[i] = f.lee_real();
      f.salta_linea();
      const int bloques = lee_entero_linea(f);
      if (bloques < 0 || bloques > kMaxBloquesFase) {
        detiene_con_mensaje("Número de bloques no válido en " + cab + ", fase " + entero_a_texto(i) +
                        ": " + entero_a_texto(bloques) + " (máximo " +
                        entero_a_texto(kMaxBloquesFase) + ")");
      }
      losa.num_bloques[i] = bloques;
      for (int j = 1; j <= bloques; ++j) {
        // The pairs are read across line breaks, so they may run over several lines: "1 5 6 10"
        // with two blocks gives bars 1 to 5 and 6 to 10.
        losa.barra_inicial[i][j] = f.lee_entero();
        losa.barra_final[i][j] = f.lee_entero();
      }
      // A phase without blocks has no line of pairs, and skipping one here would swallow the dates
      // of the next phase.
      if (bloques > 0) f.salta_linea();
    }
  } else if (tipo == 1) {
    int n = 0;
    const TCampos campos = separa_linea(f, n);
    if (n > 2) {
      lee_real(campos[1], edades[0],
               "Puente de Vigas: Error al leer la edad de tesado en **PROCESO_CONSTRUCTIVO");
      lee_real(campos[2], edades[1],
               "Puente de Vigas: Error al leer la edad de hormigonado de la losa en "
               "**PROCESO_CONSTRUCTIVO");
      lee_real(campos[3], edades[2],
               "Puente de Vigas: Error al leer la edad de aplicación de lacarga muerta "
               "**PROCESO_CONSTRUCTIVO");
    }
  }
  comprueba_lectura_zir(cab, f.nombre());
}
