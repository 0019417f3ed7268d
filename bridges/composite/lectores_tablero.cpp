// Readers of the deck model's general data, loads, load cases, combinations, load test, supports
// and piers. Every reader follows lee_bloque_tablero: open, find the block, read, check, close.

#include "bridges/composite/lectores_tablero.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/lectores_combinaciones.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/cpa_cargas.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

// Blanks a code line may hold before its codes are given up.
constexpr int kMaxBlancosCodigos = 80;
// Spans after which the data file lists the spans without live load.
constexpr int kVanosSinListaSobrecarga = 10;

// A count of block `cab` of `archivo` outside minimo .. maximo: spans, divisions and the list of
// spans without live load size every per-span and per-point table of the model, so the request
// ends (the range error) with a message naming the count, its value, the block and the file.
[[noreturn]] void rechaza_cuenta_tablero(const char* que, long long valor, long long minimo,
                                         long long maximo, const std::string& cab,
                                         const std::string& archivo) {
  // ErrorRango goes past the ErrorES handler of lee_bloque_tablero, so a bad count ends the
  // request with this text and not with the read-error message.
  throw ErrorRango(std::string(que) + " fuera de rango (" + entero_a_texto(valor) + "; " +
                   entero_a_texto(minimo) + " a " + entero_a_texto(maximo) + ") en el bloque " +
                   cab + " del fichero " + ruta_pantalla(archivo));
}

// Several lines of one diagnostic, shown as one message.
void muestra_lineas(const std::vector<std::string>& lineas) {
  std::string texto;
  // The break goes before every line but the first, so an empty first element, as in the message
  // of the load-test vehicle, still opens the text with a blank line.
  for (std::size_t i = 0; i < lineas.size(); ++i) texto += (i ? "\n" : "") + lineas[i];
  muestra_mensaje(texto);
}

void lee_hipotesis_tablero(int i) {
  // Cases are numbered from 1 while the header table starts at 0, hence i - 1; the case itself is
  // stored under i.
  const std::string& cab = CabecerasHipotesisTablero[static_cast<std::size_t>(i - 1)];
  hipotesis_tablero& h = HipotesisTablero[i];
  lee_bloque_tablero(ArchivoCpa, cab, [&](TArchivoTexto& f) {
    h.letra = primer_caracter_utf8(f.lee_caracter());
    f.salta_linea();
    // "*ELU" and "*ELS" are the same text for every load case, so they can be looked for only once
    // the case's own header has been found, and in this order.
    cabecera("*ELU", f, "");
    lee_coeficientes_hipotesis(f, h.elu, false);
    cabecera("*ELS", f, "");
    lee_coeficientes_hipotesis(f, h.els, false);
  });
}

// The 15 one-character codes of a combination: blanks skipped, at most 80 in all; the end of the
// line or the 80th blank leaves the codes still to read unread, each with its message.
void lee_codigos_combinacion(TArchivoTexto& f, const std::string& cab,
                             TablaFija<char32_t, 1, kNumHipotesisTablero>& codigos) {
  // Counted over the whole line, not per code: 15 codes with one blank between them use 14 of the
  // 80.
  int blancos = 0;
  // Once set it stays set, so every later code skips the inner loop and goes straight to its
  // message. A line that ends after 12 codes shows three messages, for codes 13, 14 and 15.
  bool agotada = false;
  for (int j = 1; j <= kNumHipotesisTablero; ++j) {
    while (!agotada) {
      if (f.fin_linea()) {
        agotada = true;
        break;
      }
      const std::string c = f.lee_caracter();
      if (c == " ") {
        // The `continue` returns to the loop condition, which is where the 80th blank ends the
        // search.
        if (++blancos >= kMaxBlancosCodigos) agotada = true;
        continue;
      }
      codigos[j] = primer_caracter_utf8(c);
      break;
    }
    if (agotada)
      muestra_error_ok("Error en lectura de cabecera " + cab + " en " + ArchivoCpa +
                       ". Revise el arcivo CPA");
  }
  // Runs whether the line was used up or given up, so the next combination starts on its own line.
  f.salta_linea();
}

}  // namespace

// ---- Helpers ------------------------------------------------------------------------------------

void lee_bloque_tablero(const std::string& archivo, const std::string& cab,
                        const std::function<void(TArchivoTexto&)>& lee, bool comprueba) {
  // The file belongs to this local object, so it is released on every way out, including an
  // exception that leaves `lee`.
  LecturaArchivo l(archivo);
  // Each call opens the file afresh and searches from its start, so blocks may stand in any order
  // in the file and the same block can be read twice.
  cabecera(cab, l.f, "");
  try {
    lee(l.f);
  } catch (const ErrorES& e) {
    // A malformed number: the block's read ends here and the check below reports it.
    fija_error_es(e.codigo());
    // This check does not depend on `comprueba`: a caller that turns off the final check still
    // gets malformed numbers reported.
    comprueba_lectura_zir(cab, l.f.nombre());
  }
  // Catches an error that was left pending without an exception during `lee`.
  if (comprueba) comprueba_lectura_zir(cab, l.f.nombre());
}

void progreso_tablero(SalidaProgreso* progreso, const std::string& texto) {
  if (progreso) progreso->anade_linea_progreso(texto);
}

// ---- General data and materials ---------------------------------------------------------------

void lee_datos_generales_zevu(std::string& titulo, int& vanos, int& divisiones) {
  {
    // The title is the first line of the file, outside any block, so it needs an opening of its
    // own. The inner scope ends that reading before the block reader opens the same file.
    LecturaArchivo l(ArchivoDatos);
    titulo = l.f.lee_linea();
  }
  const std::string cab = "**DATOS_GENERALES";
  lee_bloque_tablero(ArchivoDatos, cab, [&](TArchivoTexto& f) {
    // Read into locals first: callers pass the globals NumeroVanos and DivisionesVano directly,
    // and these must not change until both counts have passed their checks.
    const int n_vanos = f.lee_entero();
    const int n_divisiones = f.lee_entero();
    f.salta_linea();
    // At most kMaxVanosTablero spans and kMaxPuntosReplanteo setting-out points (spans ×
    // divisions + 1), checked before the product is formed.
    if (n_vanos < 1 || n_vanos > kMaxVanosTablero)
      rechaza_cuenta_tablero("Número de vanos", n_vanos, 1, kMaxVanosTablero, cab, ArchivoDatos);
    // Solves spans × divisions + 1 <= kMaxPuntosReplanteo for the divisions, rounding down. If the
    // table held 1001 points, 3 spans would allow 1000 / 3 = 333 divisions, which need 1000
    // points; 334 would need 1003.
    const int max_divisiones = (kMaxPuntosReplanteo - 1) / n_vanos;
    if (n_divisiones < 1 || n_divisiones > max_divisiones)
      rechaza_cuenta_tablero("Número de divisiones por vano", n_divisiones, 1, max_divisiones, cab,
                             ArchivoDatos);
    vanos = n_vanos;
    divisiones = n_divisiones;
    // Cleared on every read because this reader can run more than once in a job, and a deck of 10
    // spans or fewer has no list that would overwrite the old one.
    NumeroVanosSinSobrecarga = 0;
    VanosSinSobrecarga = {};
    if (vanos > kVanosSinListaSobrecarga) {
      const int n = f.lee_entero();
      // Span numbers 0 to kMaxVanoSinSobrecarga can be flagged, one more than the constant, hence
      // the + 1 in the limit.
      if (n < 0 || n > kMaxVanoSinSobrecarga + 1)
        rechaza_cuenta_tablero("Número de vanos sin sobrecarga", n, 0, kMaxVanoSinSobrecarga + 1,
                               cab, ArchivoDatos);
      NumeroVanosSinSobrecarga = n;
      for (int i = 1; i <= NumeroVanosSinSobrecarga; ++i) {
        const int v = f.lee_entero();
        if (v < 0)
          rechaza_cuenta_tablero("Vano sin sobrecarga", v, 0, kMaxVanoSinSobrecarga, cab,
                                 ArchivoDatos);
        // The count keeps every entry read, while the flags keep only distinct numbers within the
        // table. A count of 4 followed by 3, 12, 12 and 60 leaves the count at 4 and flags spans 3
        // and 12.
        if (v <= kMaxVanoSinSobrecarga) VanosSinSobrecarga[v] = true;
      }
      f.salta_linea();
    }
  });
  // One bar per division: 12 spans of 10 divisions give 120 bars. The product is formed only after
  // the limits above have been checked.
  NumeroBarrasTablero = vanos * divisiones;
}

void lee_caracteristicas_materiales_tablero(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura caracteristicas materiales...");
  lee_bloque_tablero(ArchivoDatos, "**CARACTERISTICAS_MATERIALES", [](TArchivoTexto& f) {
    // The order of these statements is the file format. Values go straight into the globals, so a
    // malformed number halts with the earlier ones already replaced.
    MatLinea1a = f.lee_real();
    MatLinea1b = f.lee_real();
    f.salta_linea();
    MatLinea2a = f.lee_real();
    FckHormigon = f.lee_real();
    FckPilas = f.lee_real();
    FckCimentacion = f.lee_real();
    GammaHormigon = f.lee_real();
    f.salta_linea();
    FykArmadura = f.lee_real();
    GammaArmadura = f.lee_real();
    ModuloArmadura = f.lee_real();
    f.salta_linea();
    FpkPretensado = f.lee_real();
    GammaPretensado = f.lee_real();
    ModuloPretensado = f.lee_real();
    f.salta_linea();
    // A composite deck of type sections gives the structural steel on a fifth line.
    if (TipoProyecto == 2) {
      // TipoProyecto must be set before the call. With any other value the three steel globals
      // keep what they held.
      FyAcero = f.lee_real();
      GammaAcero = f.lee_real();
      ModuloAcero = f.lee_real();
      f.salta_linea();
    }
  });
}

void lee_cargas_tablero(TCargasCpa& cargas, int& num_carros, camiones& carros,
                        SalidaProgreso* progreso) {
  lee_carro_tipo_MX(ArchivoDatos, num_carros, carros);
  progreso_tablero(progreso, "Lectura cargas...");
  // Emptied so that spans above NumeroVanos, and fields this layout does not give, read as zero.
  // NumeroVanos must already be known, since it sets how many lines are read.
  cargas = {};
  lee_bloque_tablero(ArchivoDatos, "**CARGAS", [&](TArchivoTexto& f) {
    cargas.sobrecarga_uniforme = lee_real_linea(f);
    cargas.carga_puntual_concomitante = lee_real_linea(f);
    for (int v = 1; v <= NumeroVanos; ++v) {
      const int n = f.lee_entero();
      cargas.carros_vano[v] = n;
      // Two positions are on the line even for no vehicle or one, and both must be read to reach
      // the closing widths. The line "1 0.5 0.0 1.2 1.3" gives positions 0.5 and 0.0, then widths
      // 1.2 and 1.3.
      const int posiciones = n > 1 ? n : 2;
      for (int j = 1; j <= posiciones; ++j) cargas.excentricidades[v][j] = f.lee_real();
      cargas.ancho_sin_sobrecarga_izq[v] = f.lee_real();
      cargas.ancho_sin_sobrecarga_der[v] = f.lee_real();
      f.salta_linea();
    }
    // A second pass over the spans, because the file lists the vehicle lines of all spans before
    // the first dead load line.
    for (int v = 1; v <= NumeroVanos; ++v) {
      cargas.carga_muerta_repartida[v] = f.lee_real();
      cargas.carga_muerta_lineal_1[v] = f.lee_real();
      cargas.excentricidad_lineal_1[v] = f.lee_real();
      cargas.carga_muerta_lineal_2[v] = f.lee_real();
      cargas.excentricidad_lineal_2[v] = f.lee_real();
      cargas.carga_muerta_lineal_3[v] = f.lee_real();
      cargas.excentricidad_lineal_3[v] = f.lee_real();
      f.salta_linea();
    }
    cargas.temperatura_hormigon = f.lee_real();
    cargas.temperatura_acero = f.lee_real();
    f.salta_linea();
    cargas.viento_tablero = f.lee_real();
    cargas.viento_longitudinal_pila = f.lee_real();
    cargas.viento_transversal_pila = f.lee_real();
    cargas.altura_peto_1 = f.lee_real();
    cargas.altura_peto_2 = f.lee_real();
    f.salta_linea();
    cargas.fuerza_frenado = lee_real_linea(f);
  });
}

// ---- Load cases and combinations ----------------------------------------------------------------

void lee_bloque_combinaciones(const std::string& cab, combinaciones_tablero& combinaciones) {
  combinaciones = {};
  lee_bloque_tablero(ArchivoCpa, cab, [&](TArchivoTexto& f) {
    combinaciones.numero = f.lee_entero();
    for (int i = 1; i <= combinaciones.numero; ++i)
      combinaciones.tipos[i] = static_cast<std::uint8_t>(f.lee_entero());
    f.salta_linea();
    for (int i = 1; i <= combinaciones.numero; ++i) {
      for (int j = 1; j <= kNumHipotesisTablero; ++j) {
        // The flag is read even when the prestressing test below discards it; otherwise the flags
        // after it would shift by one place. NumeroFamiliasPretensado must therefore be settled
        // before the combinations are read.
        const int valor = f.lee_entero();
        combinaciones.incluidas[i][j] = valor == 1 && !(j == 2 && NumeroFamiliasPretensado == 0);
      }
      // Drops anything after the 15th flag, so that the codes are read from the next line.
      f.salta_linea();
      lee_codigos_combinacion(f, cab, combinaciones.codigos[i]);
    }
  });
}

void lee_hipotesis_combinaciones_modos() {
  for (int i = 1; i <= kNumHipotesisTablero; ++i) lee_hipotesis_tablero(i);
  lee_bloque_tablero(ArchivoCpa, "**NUMERO_VALORES_PROPIOS",
                     [](TArchivoTexto& f) { NumeroValoresPropios = lee_entero_linea(f); });
  lee_bloque_combinaciones("**COMBINACION_ESTO", CombinacionesESTO);
  lee_bloque_combinaciones("**COMBINACION_ESTI", CombinacionesESTI);
  lee_bloque_combinaciones("**COMBINACION_EELU", CombinacionesEELU);
  lee_bloque_combinaciones("**COMBINACION_EELU_SISMO", CombinacionesEELU_SISMO);
  lee_bloque_combinaciones("**COMBINACION_ESPE", CombinacionesESPE);
  lee_bloque_combinaciones("**COMBINACION_ESPL", CombinacionesESPL);
  lee_bloque_combinaciones("**COMBINACION_ESPL", CombinacionesESPL2);
  lee_bloque_combinaciones("**COMBINACION_ECIM", CombinacionesECIM);
  lee_bloque_combinaciones("**COMBINACION_ELUP", CombinacionesELUP);

  // Comes after all the reading because it needs load case 2, filled by the loop at the top. If
  // one of the reads halts, this file is not created.
  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".&&&");
  f.escribe_linea(formatea_cientifico(HipotesisTablero[2].elu[4]));
  f.cierra();
}

void lee_hipotesis_y_combinaciones() { lee_hipotesis_combinaciones_modos(); }

// ---- Sections, load test, seismic conditions -------------------------------------------------

void lee_codigo_def_secciones() {
  lee_bloque_tablero(ArchivoDatos, "**CODIGO_DEF_SECCIONES",
                     [](TArchivoTexto& f) { CodigoDefSecciones = lee_entero_linea(f); });
  // Tested after the block has been read and its file closed; the value stays in the global and
  // control returns to the caller.
  if (CodigoDefSecciones < 1 || CodigoDefSecciones > 3) {
    muestra_lineas({"Código de definición de secciones erroneo.", "Revise los datos..."});
    muestra_error_ok("Revise el código de definición de secciones");
  }
}

void lee_camion_prueba_carga() {
  // Filled locally and copied to the globals once the block has been read whole, so a read error
  // leaves the previous vehicle in place.
  camion c;
  std::array<double, 4> dimensiones{};
  lee_bloque_tablero(ArchivoDatos, "**CAMION_TIPO_PDC", [&](TArchivoTexto& f) {
    c.num_ejes = lee_entero_linea(f);
    for (int j = 1; j <= c.num_ejes; ++j) c.carga_eje[j] = f.lee_real();
    f.salta_linea();
    // n axles have n - 1 gaps. With a single axle nothing is read here, yet the line is still
    // skipped, so the file must contain it.
    for (int j = 1; j <= c.num_ejes - 1; ++j) c.separacion[j] = f.lee_real();
    f.salta_linea();
    for (double& d : dimensiones) d = lee_real_linea(f);
  });
  CamionPruebaCarga = c;
  DimensionesCamionPrueba = dimensiones;
  double separaciones = 0.0;
  for (int j = 1; j <= c.num_ejes - 1; ++j) separaciones += c.separacion[j];
  // What remains behind the last axle. Length 10.0, front distance 1.5 and spacings 3.5 and 1.5
  // leave 10.0 - 1.5 - 5.0 = 3.5; a length of 6.0 would leave -0.5 and halt. Exactly 0 is
  // accepted.
  const double d_tras = dimensiones[2] - dimensiones[3] - separaciones;
  if (d_tras < 0.0) {
    muestra_lineas({"", "Existe un error en la definición del camión tipo",
                    "La distancia del eje trasero al borde del cami¢n es negativa",
                    "D_tras = " + formatea_fijo(d_tras, 2, 1) +
                        "Se aborta la ejecución. Corrija el error"});
    muestra_error_ok("Revise la def. del camión tipo");
    detiene_programa();
  }
}

void lee_velocidad_maxima() {
  lee_bloque_tablero(ArchivoDatos, "**VELOCIDAD_MAXIMA_KM/H",
                     [](TArchivoTexto& f) { VelocidadMaxima = lee_real_linea(f); });
}

void lee_prueba_carga(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura prueba de carga...");
  lee_bloque_tablero(ArchivoDatos, "**PRUEBA_DE_CARGA", [](TArchivoTexto& f) {
    NumeroEstadosPrueba = lee_entero_linea(f);
    for (int e = 1; e <= NumeroEstadosPrueba; ++e) {
      estado_prueba& estado = EstadosPrueba[e];
      // Clears vehicles of an earlier read. Only states 1 to the new count are cleared; entries
      // above it are not touched here.
      estado = {};
      // The whole line is consumed though only 30 characters are kept, so the vehicle count is
      // read from the next line.
      estado.nombre = copia(f.lee_linea(), 1, 30);
      estado.numero_vehiculos = lee_entero_linea(f);
      for (int k = 1; k <= estado.numero_vehiculos; ++k) {
        vehiculo_estado_prueba& v = estado.vehiculos[k];
        v.codigo = static_cast<std::uint8_t>(f.lee_entero());
        v.valor_1 = f.lee_real();
        v.valor_2 = f.lee_real();
        f.salta_linea();
      }
    }
  });
}

void lee_condiciones_apoyo_sismo() {
  // Must come first, as NumeroVanos decides how many support lines follow. It also rebuilds the
  // list of spans without live load and the number of bars.
  lee_datos_generales_zevu(TituloProyecto, NumeroVanos, DivisionesVano);
  lee_bloque_tablero(ArchivoDatos, "**CONDICIONES_APOYO_SISMO", [](TArchivoTexto& f) {
    // A deck has one support line more than spans: 3 spans need 4 lines here.
    for (int s = 1; s <= NumeroVanos + 1; ++s) {
      CondicionesApoyoSismo[s][0] = static_cast<std::uint8_t>(f.lee_entero());
      CondicionesApoyoSismo[s][1] = static_cast<std::uint8_t>(f.lee_entero());
      f.salta_linea();
    }
    const TCampos campos = separa_linea(f);
    // Assigned in both cases, so a line without the letter turns the option off.
    SismoOpcionU = empieza_por_letra(campos[1], 'U', 'u');
  });
}

// ---- Supports, strains, cover, diaphragms, piers ---------------------------------------------

void lee_fuerzas_teflones(bool leer, int vanos, TFuerzasTeflones& cp, TFuerzasTeflones& tot) {
  // Returns before the tables are emptied: the caller's values survive, and the two blocks need
  // not exist in the file.
  if (!leer) return;
  cp = {};
  tot = {};
  lee_bloque_tablero(ArchivoDatos, "**FUERZAS_TEFLONES_TABLERO_CP", [&](TArchivoTexto& f) {
    for (int s = 1; s <= vanos + 1; ++s) cp[s] = lee_real_linea(f);
  });
  lee_bloque_tablero(ArchivoDatos, "**FUERZAS_TEFLONES_TABLERO_TOT", [&](TArchivoTexto& f) {
    for (int s = 1; s <= vanos + 1; ++s) tot[s] = lee_real_linea(f);
  });
}

void lee_apoyos_provisionales(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura apoyos provisionales...");
  NumeroApoyosProvisionales = {};
  XApoyosProvisionales = {};
  lee_bloque_tablero(ArchivoDatos, "**APOYOS_PROVISIONALES", [](TArchivoTexto& f) {
    for (int s = 1; s <= NumeroVanos + 1; ++s) {
      int campos_linea = 0;
      const TCampos campos = separa_linea(f, campos_linea);
      // An empty line cancels the supports already read as well. If support 1 gave two positions
      // and the line of support 2 is empty, all counts go back to 0. The `return` leaves only the
      // lambda, so the block's closing check still runs.
      if (campos_linea == 0) {
        NumeroApoyosProvisionales = {};
        XApoyosProvisionales = {};
        return;
      }
      int n = 0;
      bool ok = false;
      // The count is converted from the text of the field with a success flag, so a word in its
      // place gives 0 and a message, where f.lee_entero would end the block.
      lee_entero_flag(campos[1], n, ok);
      if (!ok) {
        n = 0;
        muestra_mensaje("No se han definido apoyos provisionales en el apoyo " +
                        entero_a_texto(s) + ". Nº de apoyos provisionales =0");
      }
      NumeroApoyosProvisionales[s] = n;
      // A count of 0 has no line of positions after it; the next line is already the count of the
      // next support.
      if (n > 0) {
        for (int k = 1; k <= n; ++k) XApoyosProvisionales[s][k] = f.lee_real();
        f.salta_linea();
      }
    }
  });
}

void lee_descenso_apoyos_tablero(SalidaProgreso* /*progreso*/) {
  // Set before the search, so the early return for a missing block leaves 0 and not the value of
  // an earlier job.
  DescensoApoyos = 0.0;
  const std::string cab = "**DESCENSO_DE_APOYOS";
  LecturaArchivo l(ArchivoDatos);
  bool encontrado = false;
  // This block is optional, so lee_bloque_tablero, whose header search halts when nothing is
  // found, cannot be used; this search reports through `encontrado`.
  cabecera_contiene(cab, l.f, encontrado);
  if (!encontrado) return;
  try {
    DescensoApoyos = l.f.lee_real();
  } catch (const ErrorES& e) {
    // The same ending as in lee_bloque_tablero, so a malformed number is reported here as in the
    // other readers.
    fija_error_es(e.codigo());
    comprueba_lectura_zir(cab, l.f.nombre());
  }
}

void lee_recubrimiento(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura recubrimiento...");
  lee_bloque_tablero(ArchivoDatos, "**RECUBRIMIENTO",
                     [](TArchivoTexto& f) { Recubrimiento = lee_real_linea(f); });
}

void lee_ancho_riostra() {
  lee_bloque_tablero(ArchivoDatos, "**ANCHO_RIOSTRA", [](TArchivoTexto& f) {
    AnchoRiostraEstribos = f.lee_real();
    // A single span has no intermediate supports; its second value is not read and
    // AnchoRiostraPilas keeps what it held.
    if (NumeroVanos > 1) AnchoRiostraPilas = f.lee_real();
    f.salta_linea();
  });
}

void lee_deformaciones_reologicas() {
  lee_bloque_tablero(ArchivoDatos, "**DEFORMACIONES_REOLOGICAS",
                     [](TArchivoTexto& f) { DeformacionReologica = lee_real_linea(f); });
}

// The kind of the message of a pier section whose type is below 1.
const std::string kTipoSeccionPilaNoValido = "Tipo de sección de pila no válido";

void lee_definicion_pilas_zevu(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura definición pilas...");
  // One box for all the sections of wrong type, the first named and the others counted.
  AvisosAgrupados agrupados;
  lee_bloque_tablero(ArchivoDatos, "**DEFINICION_PILAS", [](TArchivoTexto& f) {
    // The end supports count too, so the file needs an entry for each of the NumeroVanos + 1
    // lines, if only a 0.
    for (int s = 1; s <= NumeroVanos + 1; ++s) {
      definicion_pila& pila = Pilas[s];
      pila = {};
      pila.num_secciones = lee_entero_linea(f);
      for (int k = 1; k <= pila.num_secciones; ++k) {
        pila.cota[k] = f.lee_real();
        pila.tipo_seccion[k] = f.lee_entero();
        f.salta_linea();
        // (Three boxes a section once: the type, "Revise los datos de entrada" and "Revise el
        // tipo de sección".)
        if (pila.tipo_seccion[k] < 1)
          muestra_error_ok_agrupado(
              kTipoSeccionPilaNoValido,
              kTipoSeccionPilaNoValido + " en " + ruta_pantalla(ArchivoDatos) +
                  " (**DEFINICION_PILAS): la sección " + entero_a_texto(k) +
                  " de la pila del apoyo " + entero_a_texto(s) + " es del tipo " +
                  entero_a_texto(pila.tipo_seccion[k]) + "; el tipo ha de ser 1 o mayor");
      }
      // The absolute value lets the levels be listed from the top or from the bottom: 100.0, 95.5
      // and 88.0 give 12.0 either way. One section gives 0, and the test for none avoids looking
      // up level 0 of the table.
      pila.altura = pila.num_secciones > 0
                        ? std::fabs(pila.cota[pila.num_secciones] - pila.cota[1])
                        : 0.0;
    }
  });
}
