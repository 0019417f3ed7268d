/*
 * Loads a whole analysis job into the shared model tables: the structure first, then one block
 * after another of the data file, and last the sections of the bars with the tendons that cross
 * them. Most readers open the file afresh, search their keyword from the top and store what
 * follows, so the place of a block in the file does not matter, but the order of the calls does:
 * counts, the reference ordinate, the creep model, lengths and families are used by later readers.
 * Counts are checked before they size anything. A separate check compares the model with its table
 * sizes.
 */
#include "vasmo/engine/lectura_vmr.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/lectores_vasmo.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/trapecios_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

const std::string kCabeceraCoefs = "[COEFS PRETENSADO]";

// Trace of the blocks read; kept empty.
void traza_lectura_bloque(const std::string& /*texto*/) {}

// Opens `archivo` and finds `clave` from its start.
void abre_bloque(TArchivoTexto& f, const std::string& archivo, const std::string& clave) {
  abre_lectura_vasmo(f, archivo);
  busca_cabecera_vasmo(f, clave);
}

// A count read from the file that must lie in minimo..maximo before anything is stored by it.
int cuenta_acotada(TArchivoTexto& f, int minimo, int maximo) {
  // The whole line is consumed before the check, so after a good count the file stands on the
  // first line of the items.
  const int n = lee_entero_linea(f);
  if (n < minimo || n > maximo) lanza_fuera_de_rango(n, minimo, maximo);
  return n;
}

void cierra_bloque(TArchivoTexto& f, const std::string& obra, const std::string& clave) {
  f.cierra();
  traza_lectura_bloque(clave + " en " + obra + ".VMR");
}

std::string archivo_vmr(const std::string& obra) { return obra + ".VMR"; }

// The passage of family `i` through section `p` (1 start, 2 middle, 3 end) of bar `b`.
familia_en_seccion paso_familia(int i, int b, int p) {
  // Needs the nodes, the bars, their lengths and the family already loaded. The abscissa is the
  // straight distance from the start of the family's first bar to the start of bar b, plus half or
  // all of the length of b. From (0, 0) to (12, 0) with a length of 6, the three sections lie at
  // 12, 15 and 18.
  const familia_pretensado& fam = std::as_const(Familias)[i];
  const auto& barras = std::as_const(Barras);
  const auto& nudos = std::as_const(Nudos);
  const nudo_vasmo& origen = nudos[barras[fam.barras[1]].nudo1];
  const nudo_vasmo& inicio = nudos[barras[b].nudo1];
  const double longitud = std::as_const(LongitudBarra)[b];
  double x = std::hypot(inicio.x - origen.x, inicio.y - origen.y);
  if (p == 2) x += longitud / 2.0;
  if (p == 3) x += longitud;

  familia_en_seccion paso;
  paso.familia = i;
  paso.t_tesado = fam.t_tesado;
  paso.Ap = fam.Ap;
  paso.tipo = fam.tipo;
  // A family without area has no stress to give (instead of an infinite one).
  paso.tension_inicial =
      fam.Ap == 0.0 ? 0.0 : calcula_tension_inicial_familia(i, x) / fam.Ap * 1000.0;
  double pendiente = 0.0;
  // The ordinate goes straight into the passage; `pendiente` is there because the call needs
  // somewhere to put its other result, which is not kept.
  calcula_trazado_familia(i, x, paso.ordenada, pendiente);
  return paso;
}

}  // namespace

// ---- Section types ------------------------------------------------------------------------------

void calcula_propiedades_hormigon(seccion_tipo& seccion) {
  // Each part is treated on its own, level by level, with moments taken about OrdenadaReferencia,
  // so that value has to be read before this runs. The parts are left as they are; just
  // `propiedades` is written.
  for (int p = 1; p <= seccion.num_partes; ++p) {
    const parte_hormigon& parte = std::as_const(seccion.partes)[p];
    double area = 0.0;
    double momento = 0.0;
    double inercia = 0.0;
    double a = 0.0;  // depth of the top of the level below the part's top
    for (int k = 1; k <= parte.niveles; ++k) {
      const double ls = parte.ancho_superior[k];
      const double li = parte.ancho_inferior[k];
      const double h = parte.altura[k];
      // Distance from the reference ordinate to the top of the level, growing downwards. With a
      // top ordinate of 5, a reference of 0 and levels 20 and 80 high, d is 5 and then 25.
      const double d = a + parte.ordenada_superior - OrdenadaReferencia;
      area += calcula_area_trapecio(ls, li, h);
      momento += calcula_momento_estatico_trapecio(ls, li, h, d);
      inercia += calcula_inercia_trapecio(ls, li, h, d);
      // Added after the level is used, since `a` must still be the depth of its top in the sums
      // above.
      a += h;
    }
    auto& prop = seccion.propiedades[p];
    prop[kPropArea] = area;
    prop[kPropMomentoEstatico] = momento;
    // Measured from the reference ordinate and not from the top of the part, as the moment is: an
    // area of 2000 with a moment of 50000 gives 25.
    prop[kPropCentroide] = area == 0.0 ? 0.0 : momento / area;  // no area, no centroid
    prop[kPropInercia] = inercia;
  }
}

void lee_seccion_vmr(TArchivoTexto& f, seccion_tipo& seccion) {
  // The three sub-blocks are searched forward from the present position without reopening the
  // file, so within a type they must come in this order: concrete, structural steel,
  // reinforcement.
  busca_cabecera_vasmo(f, " *HORMIGON");
  seccion.num_partes = cuenta_acotada(f, 0, kMaxPartesHormigon);
  for (int p = 1; p <= seccion.num_partes; ++p) lee_parte_hormigon_vmr(f, seccion.partes[p]);

  busca_cabecera_vasmo(f, " *ACERO_ESTRUCTURAL");
  seccion.modulo_acero_estructural = lee_real_linea(f);
  seccion.num_perfiles = cuenta_acotada(f, 0, kMaxPerfilesAcero);
  // There is room for a single profile; with a count of 0 its record stays as the new section type
  // created it.
  if (seccion.num_perfiles == 1) lee_parte_acero_estructural_vmr(f, seccion.perfil);

  busca_cabecera_vasmo(f, " *ACERO_PASIVO");
  seccion.modulo_acero_pasivo = lee_real_linea(f);
  seccion.num_capas = cuenta_acotada(f, 0, kMaxCapasAceroPasivo);
  for (int c = 1; c <= seccion.num_capas; ++c) lee_capa_acero_pasivo_vmr(f, seccion.capas[c]);

  // Comes last because it needs the levels of the parts; the steel read above plays no role in it.
  calcula_propiedades_hormigon(seccion);
}

void lee_secciones_tipo_vmr(const std::string& obra) {
  // Emptied before the count is checked, so a bad count leaves no types of an earlier model
  // behind.
  SeccionesTipo.clear();
  // More types than bar sections cannot be used; a larger count is a corrupt file.
  if (NumSeccionesTipo < 0 || NumSeccionesTipo > kMaxSeccionesBarra)
    lanza_fuera_de_rango(NumSeccionesTipo, 0, kMaxSeccionesBarra);
  TArchivoTexto f;
  // Opened once for the whole loop: the position left by one type is where the search for the next
  // begins, so types are numbered by their order in the file.
  abre_lectura_vasmo(f, archivo_vmr(obra));
  for (int k = 1; k <= NumSeccionesTipo; ++k) {
    escribe_mensaje_estado_vasmo("Leyendo sección nº" + entero_a_texto(k));
    // The record joins the list before it is read, so a stop half way leaves a partly filled type
    // at the end. The reference is used within this pass only, before another record is appended.
    seccion_tipo& seccion = SeccionesTipo.emplace_back();
    seccion.numero = k;
    lee_seccion_vmr(f, seccion);
  }
  f.cierra();
  // The working copy is the last type read, of this model: one left by an earlier model with
  // the number of a type of this one would stand for it (posiciona_registro_historia keeps a
  // working copy whose number matches).
  SeccionTipoActual = SeccionesTipo.empty() ? seccion_tipo{} : SeccionesTipo.back();
  traza_lectura_bloque("secciones tipo en " + obra + ".VMR");
}

// ---- General data and material models -----------------------------------------------------------

void lee_datos_generales_vmr(const std::string& obra) {
  const std::string clave = "**DATOS_GENERALES";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  ModeloCalculo = lee_entero_linea(f);
  // This is a notice, not a stop: the rest of the block is read as usual.
  if (ModeloCalculo == 2 || ModeloCalculo == 3)
    muestra_mensaje("Los modelos 2 y 3  no estan desarrollados");
  // The parameter count and its lines exist in the file for model 4 alone. With another model the
  // next line is already the reference ordinate, and the parameters keep their former values.
  if (ModeloCalculo == 4) {
    NumTerminos = cuenta_acotada(f, 0, 4);
    for (int k = 1; k <= NumTerminos; ++k) ParametrosModeloCalculo[k] = lee_real_linea(f);
  }
  OrdenadaReferencia = lee_real_linea(f);
  TiempoFinal = lee_real_linea(f);
  // More types than bar sections cannot be used; a larger count is a corrupt file.
  NumSeccionesTipo = cuenta_acotada(f, 0, kMaxSeccionesBarra);
  cierra_bloque(f, obra, clave);
}

void lee_modelo_tiempo_vmr(const std::string& obra) {
  const std::string clave = "**TIEMPO";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  ModeloTiempo = lee_entero_linea(f);
  // This value shares its line with the next one. Here and in the other readers lee_real stays on
  // the line, and the last value of a line is taken with a reader that also moves past the rest of
  // it.
  PrimerIncrementoTiempo = f.lee_real();
  PasosPorDecada = lee_real_linea(f);
  VuelveAEmpezar = lee_entero_linea(f);
  cierra_bloque(f, obra, clave);
}

void lee_modelo_traccion_vmr(const std::string& obra) {
  const std::string clave = "**RESISTENCIA_A_TRACCION";
  TArchivoTexto f;
  abre_lectura_vasmo(f, archivo_vmr(obra));
  int encontrado = 0;
  cabecera_vasmo(clave, f, encontrado);
  // The block is optional: the search answers with a flag, and without the block the code becomes
  // 10.
  CodigoTraccion = encontrado == 1 ? lee_entero_linea(f) : 10;
  cierra_bloque(f, obra, clave);
}

void lee_modelo_modulo_vmr(const std::string& obra) {
  const std::string clave = "**MODULO_DEFORMACION";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  ModeloModulo = lee_entero_linea(f);
  cierra_bloque(f, obra, clave);
}

void lee_modelo_fluencia_vmr(const std::string& obra) {
  const std::string clave = "**FLUENCIA";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  // Must be known before the concrete compositions are read, because their layout depends on it.
  ModeloFluencia = lee_entero_linea(f);
  cierra_bloque(f, obra, clave);
}

void lee_modelo_retraccion_vmr(const std::string& obra) {
  const std::string clave = "**RETRACCION";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  ModeloRetraccion = lee_entero_linea(f);
  cierra_bloque(f, obra, clave);
}

void lee_modelo_relajacion_vmr(const std::string& obra) {
  const std::string clave = "**RELAJACION";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  ModeloRelajacion = lee_entero_linea(f);
  // Models 2 and 3 have one more line with two parameters; with another model nothing more is read
  // and the stored parameters stay as they were.
  if (ModeloRelajacion == 2 || ModeloRelajacion == 3) {
    ParametrosRelajacion[1] = f.lee_real();
    ParametrosRelajacion[2] = lee_real_linea(f);
  }
  cierra_bloque(f, obra, clave);
}

void lee_composiciones_hormigon_vmr(const std::string& obra) {
  const std::string clave = "**COMPOSICION_HORMIGON";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  NumComposiciones = cuenta_acotada(f, 0, kMaxComposiciones);
  for (int i = 1; i <= NumComposiciones; ++i) {
    // A new record for each composition, so the fields that belong to the other creep model keep
    // their initial values instead of those of an earlier job.
    composicion_hormigon c;
    c.cemento = f.lee_real();
    c.agua = f.lee_real();
    c.arido_b = f.lee_real();
    c.arido_a = f.lee_real();
    c.fck = f.lee_real();
    c.tipo_cemento = f.lee_entero();
    c.alfa2 = lee_real_linea(f);
    // Model 1 has an extra line of four values, model 0 one of five, and another model has none.
    // Reading with the wrong model would take the factors below from the wrong line.
    if (ModeloFluencia == 1) {
      c.fi_u = f.lee_real();
      c.eps_shu = f.lee_real();
      c.asiento = f.lee_real();
      c.aire = lee_real_linea(f);
    } else if (ModeloFluencia == 0) {
      c.q1 = f.lee_real();
      c.q2 = f.lee_real();
      c.q3 = f.lee_real();
      c.q4 = f.lee_real();
      c.q5 = lee_real_linea(f);
    }
    c.factor_flexibilidad = f.lee_real();
    c.factor_retraccion = f.lee_real();
    // This value and the next belong to the whole model and not to the composition: with three
    // compositions, those of the third remain.
    FlexibilidadInstantanea = f.lee_real();
    FactorFluencia = lee_real_linea(f);
    ComposicionesHormigon[i] = c;
  }
  cierra_bloque(f, obra, clave);
}

void lee_tiempos_hipotesis_vmr(const std::string& obra) {
  const std::string clave = "**HIPOTESIS_DE_CARGA";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  // The number of hypotheses comes from the structure file, so that has to be read first. Column 1
  // holds the load time, which the search in the forces file compares with its own time.
  for (int h = 1; h <= NumHipotesis; ++h) Hipotesis[h][1] = lee_real_linea(f);
  cierra_bloque(f, obra, clave);
}

void lee_historia_ambiental_vmr(const std::string& obra) {
  const std::string clave = "**HISTORIA_AMBIENTAL";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  const int n = lee_entero_linea(f);
  // An excess has its own message here, so the usual bounded count is not used. Both checks come
  // before the count is stored, and a refused one leaves NumMedidasAmbientales unchanged.
  if (n > kMaxMedidasAmbientales)
    detiene_con_mensaje("El número máximo de medidas de humedad y temperatura es " +
                        entero_a_texto(kMaxMedidasAmbientales) +
                        ".Revise los datos o aumente esta limitación.");
  if (n < 0) lanza_fuera_de_rango(n, 0, kMaxMedidasAmbientales);
  NumMedidasAmbientales = n;
  double suma_t = 0.0;
  double suma_h = 0.0;
  for (int k = 1; k <= n; ++k) {
    medida_ambiental m;
    lee_medida_ambiental_vmr(f, m);
    HistoriaAmbiental[k] = m;
    suma_t += m.temperatura;
    suma_h += m.humedad;
  }
  // Closing record: the means, rounded half to even (0 without measurements).
  medida_ambiental cierre;
  // The closing record sits just after the last measurement and is not included in
  // NumMedidasAmbientales, so loops up to that count do not meet it.
  cierre.tiempo = kTiempoCierreAmbiental;
  if (n > 0) {
    // Half to even: temperatures 20 and 21 average 20.5 and give 20, while 21 and 22 average 21.5
    // and give 22. The test on n avoids a division by zero.
    cierre.temperatura = static_cast<double>(redondea_par(suma_t / n));
    cierre.humedad = static_cast<double>(redondea_par(suma_h / n));
  }
  HistoriaAmbiental[n + 1] = cierre;
  cierra_bloque(f, obra, clave);
}

void lee_resultados_t_carga_vmr(const std::string& obra) {
  const std::string clave = "**RESULTADOS_SI_T_CARGA";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  // Just the value 1 means yes. A missing block reads as zero and so gives no.
  ResultadosSiTCarga = lee_entero_linea(f) == 1;
  cierra_bloque(f, obra, clave);
}

void lee_salida_resultados_vmr(const std::string& obra) {
  const std::string clave = "**RESULTADOS";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  for (int k = 1; k <= kNumSalidasResultados; ++k) SalidaResultados[k] = lee_entero_linea(f) == 1;
  cierra_bloque(f, obra, clave);
}

// ---- Prestressing -------------------------------------------------------------------------------

void lee_coeficientes_pretensado() {
  // Set to 1 before anything else, so a family outside the ranges of the block, or a file without
  // the block, leaves forces and areas unscaled.
  CoefsFamilia = TablaFija<double, 1, kMaxFamilias>(1.0);
  TArchivoTexto f;
  // Uses the shared file name and not one built from a job name, so ArchivoVmr has to be set
  // before the prestressing is read.
  abre_lectura_vasmo(f, ArchivoVmr);
  if (!f.abierto()) return;  // the opening has been reported; every family keeps 1.0
  int encontrado = 0;
  cabecera_vasmo(kCabeceraCoefs, f, encontrado);
  if (encontrado == 1) {
    const std::string prefijo = "Error en la cabecera " + kCabeceraCoefs + " leyendo ";
    int n = 0;
    TCampos campos;
    std::string linea = f.lee_linea();
    separa_campos(linea, ' ', n, campos);
    int m = 0;
    lee_entero(campos[1], m, prefijo + "el número de Coeficientes diferentes: " + linea);
    // Zero is accepted and reads no ranges; a negative number stops with the same text as one that
    // cannot be read.
    if (m < 0) detiene_con_mensaje(prefijo + "el número de Coeficientes diferentes: " + linea);
    for (int k = 1; k <= m; ++k) {
      linea = f.lee_linea();
      separa_campos(linea, ' ', n, campos);
      int primera = 0;
      int ultima = 0;
      double coef = 0.0;
      lee_entero(campos[1], primera, prefijo + "el número de la Familia Inicial: " + linea);
      lee_entero(campos[2], ultima, prefijo + "el número de la Familia Final: " + linea);
      lee_real(campos[3], coef, prefijo + "el coeficiente: " + linea);
      // Both ends are included: "3 5 0.9" sets families 3, 4 and 5 to 0.9. A later line prevails
      // where ranges overlap, and one whose first family is above its last changes nothing.
      for (int i = primera; i <= ultima; ++i) CoefsFamilia[i] = coef;
    }
  }
  f.cierra();
  traza_lectura_bloque(kCabeceraCoefs + " en " + ArchivoVmr);
}

void lee_pretensado_vmr(const std::string& obra) {
  const std::string clave = "**PRETENSADO";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  const int n = lee_entero_linea(f);
  if (n > kMaxFamilias)
    detiene_con_mensaje(
        "El número de familias de pretensado es mayor que Se interrumpe la ejecución");
  if (n < 0) lanza_fuera_de_rango(n, 0, kMaxFamilias);
  NumFamilias = n;
  // With no families the block ends at its count, and the friction and anchorage values keep what
  // they had.
  if (n > 0) {
    NivelReferenciaPretensado = lee_real_linea(f);
    CoefRozamiento = f.lee_real();
    CoefRozamientoParasito = f.lee_real();
    PenetracionAnclaje = lee_real_linea(f);
    // Has to come before the families, which are multiplied by these coefficients as they are
    // read. It opens the file through its own object, so the position of `f` inside this block is
    // not disturbed.
    lee_coeficientes_pretensado();
    for (int i = 1; i <= n; ++i) {
      // Cleared because the reader fills just the bars and points that the file gives; entries of
      // a longer earlier family would otherwise remain behind them.
      Familias[i] = familia_pretensado{};
      lee_familia_pretensado_vmr(f, i, CoefsFamilia);
    }
  }
  cierra_bloque(f, obra, clave);
}

// ---- Bar sections -------------------------------------------------------------------------------

void lee_secciones_barras_vmr() {
  const std::string clave = "**SECCIONES";
  // The list is rebuilt from nothing, and needs the structure, the bar lengths and the families to
  // be in place already. The file gives one type number per line, in section order.
  SeccionesBarra.clear();
  TArchivoTexto f;
  abre_bloque(f, ArchivoVmr, clave);
  const auto& familias = std::as_const(Familias);
  for (int s = 1; s <= kSeccionesPorBarra * NumBarras; ++s) {
    escribe_mensaje_estado_vasmo("En lectura de secciones: Sección nº" + entero_a_texto(s));
    // Rounds up to the bar, and p is then the place within it. Section 4 gives bar 2, place 1;
    // section 5 gives (5 + 2) / 3 = 2 and 5 - 3 = 2, the middle; section 6 gives place 3.
    const int b = (s + kSeccionesPorBarra - 1) / kSeccionesPorBarra;
    const int p = s - kSeccionesPorBarra * (b - 1);
    seccion_barra& seccion = SeccionesBarra.emplace_back();
    seccion.numero = s;
    seccion.tipo = lee_entero_linea(f);
    for (int i = 1; i <= NumFamilias; ++i) {
      const familia_pretensado& fam = familias[i];
      // The search does not stop at a match, so a family that lists the same bar twice adds two
      // passages.
      for (int j = 1; j <= fam.num_barras; ++j) {
        if (fam.barras[j] != b) continue;
        // More than 150 passages end the request (ErrorRango) before anything is written.
        seccion.familia[seccion.familias + 1] = paso_familia(i, b, p);
        // Raised after the passage is stored, so the count never includes one that failed to be
        // built or did not fit.
        ++seccion.familias;
        // There is one modulus per section: where several families pass, the last of them sets it.
        seccion.modulo_pretensado = fam.Ep;
      }
    }
  }
  f.cierra();
  traza_lectura_bloque(clave + " en " + ArchivoVmr);
}

// ---- Non-linearity and cracking -----------------------------------------------------------------

void lee_no_linealidad_vmr(const std::string& obra) {
  const std::string clave = "**DATOS_NO_LINEALIDAD";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  FluenciaNoLineal = lee_entero_linea(f) == 1;
  // The six parameters are in the file just when the first value is 1; otherwise they are not read
  // and the stored ones stay.
  if (FluenciaNoLineal) {
    for (int k = 1; k <= 6; ++k) ParametrosFluenciaNoLineal[k] = f.lee_real();
    f.salta_linea();
  }
  cierra_bloque(f, obra, clave);
}

void lee_fisuracion_vmr(const std::string& obra) {
  const std::string clave = "**FISURACION";
  TArchivoTexto f;
  abre_bloque(f, archivo_vmr(obra), clave);
  CalculoFisuracion = lee_entero_linea(f) == 1;
  cierra_bloque(f, obra, clave);
}

// ---- The whole file -----------------------------------------------------------------------------

bool lee_datos_vmr(const std::string& obra) {
  // Becomes false just for a structure file that does not exist. The data file is read even then,
  // so the caller must look at the result before it calculates.
  bool ok = true;
  const std::string mta = obra + ".MTA";
  if (existe_archivo_vasmo(mta) == 1) {
    lee_estructura_mta(mta);
  } else {
    muestra_mensaje("No existe el archivo " + ruta_pantalla(mta));
    ok = false;
    // Later readers loop up to the numbers of bars and hypotheses, which must not be those of an
    // earlier job.
    anula_contadores_estructura();
  }

  // Results of an earlier calculation are wiped for the sections of this model; entries beyond the
  // present number of bars are not touched.
  for (int k = 1; k <= kSeccionesPorBarra * NumBarras; ++k) {
    escribe_mensaje_estado_vasmo("Inicializando tensiones sección " + entero_a_texto(k));
    HistoriaPartesSeccion[k] = {};
    IncrementoTensionFibras[k] = {};
  }
  // Needed before the bar sections, because the abscissa of a tendon at mid-bar or at the end is
  // built on the bar length.
  calcula_longitud_angulo_barras();

  escribe_mensaje_estado_vasmo("Leyendo datos generales...");
  // First of the data file, since the reference ordinate, the final time and the number of section
  // types are used further down.
  lee_datos_generales_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo tiempo...");
  lee_modelo_tiempo_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo resistencia a tracción...");
  lee_modelo_traccion_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo Ec...");
  lee_modelo_modulo_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo fluencia...");
  lee_modelo_fluencia_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo retracción...");
  lee_modelo_retraccion_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo relajación...");
  lee_modelo_relajacion_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo composicion de los hormigones...");
  lee_composiciones_hormigon_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo tiempos de carga...");
  lee_tiempos_hipotesis_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo modelo historia ambiental...");
  lee_historia_ambiental_vmr(obra);
  const auto& historia = std::as_const(HistoriaAmbiental);
  // The last measurement has to be later than the final time: with a final time of 10000, one at
  // 10000 brings the message and one at 10001 does not. The test on the count comes first so that
  // entry 0 is never read. The closing record is left out, and reading goes on after the message.
  if (NumMedidasAmbientales < 1 || !(historia[NumMedidasAmbientales].tiempo > TiempoFinal))
    muestra_mensaje(
        "Debe haber medidas de temperatura y humedad al menos hasta el tiempo de calculo");
  escribe_mensaje_estado_vasmo("Leyendo salida de resultados...");
  lee_resultados_t_carga_vmr(obra);
  lee_salida_resultados_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo secciones tipo...");
  lee_secciones_tipo_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo datos pretensado...");
  // Must come before the bar sections, which look through the families for the ones that cross
  // them.
  lee_pretensado_vmr(obra);
  escribe_mensaje_estado_vasmo("Leyendo datos secciones...");
  lee_secciones_barras_vmr();
  lee_no_linealidad_vmr(obra);
  lee_fisuracion_vmr(obra);
  return ok;
}

void comprueba_dimensiones_modelo() {
  // Excesses are tested before negative counts and in this order, so with several wrong the first
  // one found gives the message. Nothing is changed here; a model within its limits passes in
  // silence.
  if (NumNudos > kMaxNudosVasmo) detiene_con_mensaje(mensaje_exceso_nudos(NumNudos));
  if (NumBarras > kMaxBarrasVasmo) detiene_con_mensaje(mensaje_exceso_barras(NumBarras));
  if (NumApoyos > kMaxApoyosVasmo) detiene_con_mensaje(mensaje_exceso_apoyos(NumApoyos));
  if (NumFamilias > kMaxFamilias)
    detiene_con_mensaje("El número de familias de pretensado (" + entero_a_texto(NumFamilias) +
                        ") es mayor que el máximo admitido (" + entero_a_texto(kMaxFamilias) +
                        "). Se interrumpe la ejecución");
  // A negative count cannot come from the readers, which stop on it; it is refused all the same.
  const std::pair<int, const char*> cuentas[] = {
      {NumNudos, "nudos"}, {NumBarras, "barras"}, {NumApoyos, "apoyos"},
      {NumFamilias, "familias de pretensado"}};
  // Matched by position with `cuentas`, and the loop below has the length written in, so a new
  // count needs an entry in both lists and a larger bound.
  const int maximos[] = {kMaxNudosVasmo, kMaxBarrasVasmo, kMaxApoyosVasmo, kMaxFamilias};
  for (int k = 0; k < 4; ++k)
    if (cuentas[k].first < 0)
      detiene_con_mensaje(
          mensaje_cuenta_fuera_de_limites(cuentas[k].second, cuentas[k].first, maximos[k]));
}
