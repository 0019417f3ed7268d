// The span search of the slenderness limit page: the generated sections, the beam model with its
// three load phases, the two non-linear analyses of a run, the deflections read back, the
// false-position search and its two traces in the project's "DATOS\" folder (".ITE": one block a
// run; ".CURV": the creep data and the curvature table of every run).

#include "handbook/ventanas/elu_els/busqueda_limite_esbeltez.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "frame/nolineal/calculo_nl.hpp"
#include "frame/ventanas/matnl_form.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/limite_esbeltez.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace app {

namespace {

// The bracket of the search [m], its run cap and its two tolerances.
constexpr double kVanoLargo = 12.0;
constexpr double kVanoCorto = 1.5;
constexpr int kMaxContador = 15;
constexpr double kToleranciaRelacion = 0.1;
constexpr double kToleranciaVano = 0.001;

// The strip: width, depth and effective depth [m]; steel fyk [MPa]; tension-stiffening parameter.
constexpr double kAncho = 1.0;
constexpr double kCanto = 0.30;
constexpr double kCantoUtil = 0.26;
constexpr double kFyk = 500.0;
constexpr double kBetaTS = 0.25;

// Start value of the smallest deflection of a phase: still there when no line was found.
constexpr double kSinFlecha = 10000.0;

const char* const kCabeceraCurvaturas =
    "Barra|Sec|1/r,pp [x1000]|xpp [m]|1/r,cm [x1000]|xcm[m]|1/r,sc [x1000]|xsc[m]|"
    "1/r,flpp [x1000]|1/r,flcm [x1000]|1/r,flsc [x1000]|1/r,ret [x1000]";

double relacion_vano_flecha(double L, double f1, double f2) {
  const double r = std::abs(L / (f1 + f2));
  if (!std::isfinite(r))
    detiene_con_mensaje("El cálculo del límite de esbeltez no puede seguir: la luz de " +
                        formatea_fijo(L, 3) + " m no da flecha");
  return r;
}

// The number of iterations of a phase: the first field of the last line of 4 fields of its
// convergence table (2 when that field is not a whole number).
int iteraciones_fase(const std::string& archivo, const std::string& aviso) {
  int cuenta = 0;
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return cuenta;
  while (!f.fin_archivo()) {
    int n = 0;
    TCampos campos;
    separa_campos(f.lee_linea(), ' ', n, campos);
    if (n != 4) continue;
    int k = 0;
    bool ok = false;
    lee_entero_flag(campos[1], k, ok);
    if (ok) {
      cuenta = k;
    } else {
      if (!aviso.empty()) muestra_mensaje(aviso);
      cuenta = 2;
    }
  }
  f.cierra();
  return cuenta;
}

// The lines of 5 fields of iteration `iteracion` of a ".DES" file: node and vertical movement.
struct LineaDesplazamiento {
  int nudo = 0;
  double v = 0.0;
};
std::vector<LineaDesplazamiento> lineas_iteracion(const std::string& archivo, int iteracion) {
  std::vector<LineaDesplazamiento> r;
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return r;
  while (!f.fin_archivo()) {
    int n = 0;
    TCampos campos;
    separa_campos(f.lee_linea(), ' ', n, campos);
    if (n != 5) continue;
    double k = 0.0, nudo = 0.0, v = 0.0;
    bool ok1 = false, ok2 = false, ok4 = false;
    lee_real_flag(campos[1], k, ok1);
    lee_real_flag(campos[2], nudo, ok2);
    lee_real_flag(campos[4], v, ok4);
    if (ok1 && ok2 && ok4 && trunca(k) == iteracion)
      r.push_back({static_cast<int>(trunca(nudo)), v});
  }
  f.cierra();
  return r;
}

// Runs the non-linear analysis of the job globals, in its window when there is one. A run that
// stops (its message shown) ends the request: its result files would be those of an earlier run.
// So does a run with a phase that did not converge: its curvatures and deflections are those of
// its last iteration, no state of equilibrium, and a ratio L/f taken from them would pass for a
// result of the search.
void analiza_modelo() {
  bool terminado = true;
  ResultadoNoLineal r;
  if (frame_ventanas::MatNLForm1 != nullptr) {
    frame_ventanas::MatNLForm1->Show();
    terminado = frame_ventanas::MatNLForm1->MatNLCalculoDef1Click(false);
    r = frame_ventanas::MatNLForm1->Resultado;
  } else {
    r = calcula_no_lineal(nullptr);
  }
  if (!terminado)
    detiene_con_mensaje("El análisis no lineal de " + ArchivoModeloNL +
                        " no ha terminado: el cálculo del límite de esbeltez se detiene");
  if (!r.convergido)
    detiene_con_mensaje("El análisis no lineal de " + ArchivoModeloNL +
                        " no converge en la fase " + entero_a_texto(r.fase_sin_convergencia) +
                        ": el cálculo del límite de esbeltez se detiene");
}

// The job globals of the model `nombre` (without extension) in the project folder.
void fija_trabajo_nl(const std::string& carpeta, const std::string& base,
                     const std::string& archivo) {
  CarpetaModeloNL = carpeta;
  BaseModeloNL = carpeta + base;
  ArchivoModeloNL = carpeta + archivo;
  TituloObra = BaseModeloNL;
}

// Every bar of the model gets the single uniform load q.
void carga_barras(TEstructura& e, double q) {
  const std::int32_t n = std::min<std::int32_t>(e.NumBarras, e.Barras.longitud());
  for (std::int32_t i = 0; i < n; ++i) {
    TBarra& b = e.Barras[i];
    b.CalculaGeometria();
    b.NumCargas = 1;
    b.Cargas.clear();
    b.Cargas.push_back(TCargaP{});
    AsignaCargaRepartida(b.Cargas[0], q, b.Longitud);
  }
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Data, loads, deflections and sections

DatosLimiteEsbeltez lee_datos_limite_esbeltez(ui::ValueListEditor& tabla) {
  DatosLimiteEsbeltez d;
  d.objetivo = ui::lee_fila_lista(tabla, 1, ui::Admite::positivo());
  d.rho = ui::lee_fila_lista(tabla, 2, ui::Admite::mayor_que(0.0, 1.0));
  d.g1 = ui::lee_fila_lista(tabla, 3, ui::Admite::entre(0.0, 1.0));
  d.g2 = ui::lee_fila_lista(tabla, 4, ui::Admite::entre(0.0, 1.0));
  if (d.g1 + d.g2 > 1.0) {
    // The variable load's share, 1 - G1/Qtot - G2/Qtot, would be negative.
    const std::string nombre = ui::nombre_fila_lista(tabla, 4);
    ui::rechaza_campo(tabla, nombre,
                      ui::mensaje_rechazo(nombre, recorta(tabla.Cells(1, 4)),
                                          "admite un número no mayor que 1 menos \"" +
                                              ui::nombre_fila_lista(tabla, 3) + "\" (" +
                                              formatea_general(1.0 - d.g1) + ")"));
  }
  // A span needs at least one bar.
  d.barras_vano = ui::lee_fila_lista_entera(tabla, 5, ui::Admite::entero_entre(1, 1000));
  d.gamma_g = ui::lee_fila_lista(tabla, 6, ui::Admite::positivo());
  d.gamma_q = ui::lee_fila_lista(tabla, 7, ui::Admite::positivo());
  d.psi2 = ui::lee_fila_lista(tabla, 8, ui::Admite::entre(0.0, 1.0));
  d.fck = ui::lee_fila_lista(tabla, 9, ui::Admite::positivo(kFckMaximoLimEsb));
  return d;
}

void AsignaCargaRepartida(TCargaP& carga, double q, double longitud) {
  carga = TCargaP{};
  carga.Tipo = 'q';
  carga.Qz1 = q;
  carga.Qz2 = q;
  carga.PosicionInicial = 0.0;
  carga.LongitudCargada = longitud;
}

void LeeFlechasFase(const std::string& base, const std::string& carpeta, int& nudo, double& f1,
                    double& f2) {
  nudo = 0;
  f1 = kSinFlecha;
  f2 = 0.0;
  const int n1 = iteraciones_fase(carpeta + "Convergencia.Fase1.DAT",
                                  "Problemas al leer el número de Iteraciones de la Fase 1");
  const std::string des1 = base + ".Fase1.DES";
  for (const LineaDesplazamiento& l : lineas_iteracion(des1, n1 - 1))
    if (l.v < f1) {
      f1 = l.v;
      nudo = l.nudo;
    }
  if (f1 == kSinFlecha)
    detiene_con_mensaje("No se encuentran los desplazamientos de la iteración " +
                        entero_a_texto(n1 - 1) + " en " + des1 +
                        ": el cálculo del límite de esbeltez se detiene");

  const int n2 = iteraciones_fase(carpeta + "Convergencia.Fase2.DAT", "");
  const std::string des2 = base + ".Fase2.DES";
  bool encontrada = false;
  for (const LineaDesplazamiento& l : lineas_iteracion(des2, n2 - 1))
    if (l.nudo == nudo) {
      f2 = l.v;
      encontrada = true;
      break;
    }
  if (!encontrada)
    detiene_con_mensaje("No se encuentra el desplazamiento del nudo " + entero_a_texto(nudo) +
                        " en la iteración " + entero_a_texto(n2 - 1) + " de " + des2 +
                        ": el cálculo del límite de esbeltez se detiene");
}

void genera_secciones_limite_esbeltez(const std::string& carpeta, double rho, double fck) {
  const double As = rho * kAncho * kCantoUtil;
  const struct {
    const char* nombre;
    bool servicio;
  } secciones[] = {{"LE-SecBase", true}, {"LE-Sec1V", true}, {"LE-SecBase-ELU", false}};
  for (const auto& d : secciones) {
    TSeccion s;
    s.carpeta_seccion = carpeta + "SECCIONES\\";
    s.materiales.carpeta = carpeta + "MATERIALES\\";
    s.nombre_archivo = std::string(d.nombre) + ".SEC";
    s.materiales.leyes[1].nombre.clear();
    s.materiales.leyes[2].nombre.clear();
    if (d.servicio)
      s.CreaRectangularArmada(true, "", kAncho, kCanto, kCantoUtil, As, fck, kFyk, 1.0, 1.0, 0.0);
    else
      s.CreaRectangularArmada(false, "-ELU", kAncho, kCanto, kCantoUtil, As, fck, kFyk, 1.15, 1.5,
                              0.0);
    s.datos.nombre = d.nombre;
    if (d.servicio) s.CreaMaterialesTS(kBetaTS);
    s.EscribeSeccionGolt(false, false);
  }
}

// ------------------------------------------------------------------------------------------------
// The search

std::function<void(double L, double& f1, double& f2)>& analisis_vano_limite_esbeltez() {
  static std::function<void(double, double&, double&)> analisis;
  return analisis;
}

ResultadoLimiteEsbeltez busca_limite_esbeltez(double objetivo, const EjecucionVanoLimEsb& ejecuta) {
  ResultadoLimiteEsbeltez r;
  int contador = 0;
  double s = kVanoLargo, rr = kVanoCorto;
  double f1 = 0.0, f2 = 0.0;

  double L = s;
  ejecuta(L, contador, f1, f2);
  ++r.ejecuciones;
  double u = relacion_vano_flecha(L, f1, f2);
  ++contador;
  L = rr;
  ejecuta(L, contador, f1, f2);
  ++r.ejecuciones;
  double B = relacion_vano_flecha(L, f1, f2);
  ++contador;
  r.L = L;
  r.relacion = B;

  double L_previo = 0.0;
  while (contador <= kMaxContador && std::abs(L - L_previo) > kToleranciaVano) {
    L_previo = L;
    if (u == B)
      detiene_con_mensaje("El cálculo del límite de esbeltez no puede seguir: las luces de " +
                          formatea_fijo(s, 3) + " m y " + formatea_fijo(rr, 3) +
                          " m dan la misma relación L/f = " + formatea_fijo(u, 2));
    L = rr + std::abs((s - rr) / (u - B) * (B - objetivo));
    ejecuta(L, contador, f1, f2);
    ++r.ejecuciones;
    const double N = relacion_vano_flecha(L, f1, f2);
    r.L = L;
    r.relacion = N;
    if (std::abs(N - objetivo) < kToleranciaRelacion) {
      r.convergido = true;
      break;
    }
    ++contador;
    if (contador > kMaxContador) {
      muestra_mensaje("El cálculo del límite de esbletez no converge");
      break;
    }
    if (N - objetivo > 0.0) {
      rr = L;
      B = N;
    } else {
      s = L;
      u = N;
    }
  }
  return r;
}

void TGOLTF1::ToolButtonLimEsb1Click() {
  // Every typed datum first, the creep button's too: a refused one writes no file.
  const DatosLimiteEsbeltez d = lee_datos_limite_esbeltez(*ValueListEditorLimEsb1);
  lee_datos_fluencia_limesb(*this);
  const int esquema = RadioGroupLimEsb1->ItemIndex;
  if (esquema != 0) {
    // The other schemes have no analysis of their own: they would report the result files of an
    // earlier run as theirs.
    const std::string nombre = esquema >= 0 && esquema < RadioGroupLimEsb1->Items.Count()
                                   ? RadioGroupLimEsb1->Items[esquema]
                                   : std::string();
    muestra_error_ok("El esquema estructural \"" + nombre +
                     "\" no tiene cálculo del límite de esbeltez: sólo se calcula el "
                     "\"Vano biapoyado\"");
    return;
  }
  EstructuraPrincipal->Carpeta = CarpetaProyectoActual;

  const std::string rho = formatea_fijo(d.rho * 1000.0, 2);
  const std::string datos = CarpetaProyectoActual + "DATOS\\";
  if (!existe_carpeta(datos)) crea_ruta_carpetas(datos);
  ArchivoIteracionesLimEsb = datos + "VigaBiApoyada_RHO" + rho + ".ITE";
  ArchivoCurvaturasLimEsb = datos + "VigaBiApoyada_RHO" + rho + ".CURV";
  escribe_archivo_completo(ArchivoIteracionesLimEsb, {"rho [x1000] = " + rho, ".."});

  genera_secciones_limite_esbeltez(CarpetaProyectoActual, d.rho, d.fck);

  ToolButton86Click();
  std::string coeficientes;
  for (ui::LabeledEdit* e : {LabeledEditEsb1, LabeledEditEsb2, LabeledEditEsb3})
    coeficientes += formatea_fijo(real_escrito(e->Text), 2, 10);
  coeficientes += formatea_fijo(real_escrito(LabeledEditEsb4->Text), 0, 10);
  escribe_archivo_completo(ArchivoCurvaturasLimEsb,
                           {"rho [x1000] = " + rho, "fi,pp|fi,cm|fi,sc|eps,ret [x1000]", ".",
                            coeficientes, kCabeceraCurvaturas, ".."});

  const ResultadoLimiteEsbeltez r =
      busca_limite_esbeltez(d.objetivo, [&](double L, int iteracion, double& f1, double& f2) {
        CalculaVanoLimEsb(d, L, iteracion, f1, f2);
      });
  // The run says how it ended and which listings it wrote.
  muestra_mensaje(std::string(r.convergido ? "Límite de esbeltez calculado"
                                           : "Límite de esbeltez sin converger") +
                  ": L = " + formatea_fijo(r.L, 2) + " m, L/f = " + formatea_fijo(r.relacion, 2) +
                  ", en " + std::to_string(r.ejecuciones) + " cálculos. Escritos " +
                  ruta_pantalla(ArchivoIteracionesLimEsb) + " y " +
                  ruta_pantalla(ArchivoCurvaturasLimEsb));
}

void TGOLTF1::CalculaVanoLimEsb(const DatosLimiteEsbeltez& d, double L, int iteracion, double& f1,
                                double& f2) {
  TEstructura& e = *EstructuraPrincipal;
  const std::string carpeta = CarpetaProyectoActual;
  int nudo = 0;

  if (analisis_vano_limite_esbeltez()) {
    analisis_vano_limite_esbeltez()(L, f1, f2);
  } else {
    // 1. One row of n bars; the end fifths take the end-zone section.
    const int n = std::max(d.barras_vano, 1);
    Arreglo<std::string> nombres;
    for (int i = 0; i < n; ++i) {
      const double p = static_cast<double>(i) / n;
      nombres.push_back(p < 0.2 || p >= 0.8 ? "LE-Sec1V" : "LE-SecBase");
    }
    e.Carpeta = carpeta;
    // The generator writes the bars to the model's file: the model file of the analysis, which
    // the export replaces, never the project's frame.
    e.NombreArchivo = "VigaBiApoyada.XMAT";
    Arreglo<double> dx, dz;
    dx.push_back(L);
    dz.push_back(0.0);
    Arreglo<std::int32_t> barras;
    barras.push_back(n);
    e.GeneraModelo(dx, dz, L / n, nombres, barras);
    const std::int32_t nb = std::min<std::int32_t>(e.NumBarras, e.Barras.longitud());
    for (std::int32_t i = 0; i < nb; ++i)
      for (TSeccion& s : e.Barras[i].Secciones) {
        s.nombre_archivo = nombres[i];
        s.datos.nombre = nombres[i];
      }

    // 2. A pin at the left, a roller at the right.
    TNudo& izquierdo = e.Barras[0].NudoI;
    TNudo& derecho = e.Barras[nb - 1].NudoF;
    for (int j = 0; j < 6; ++j) izquierdo.Muelles[j] = derecho.Muelles[j] = RigidezFija;
    izquierdo.Muelles[4] = derecho.Muelles[4] = 0.0;
    derecho.Muelles[0] = 0.0;

    // 3. The design moment of the strip.
    TSeccion& elu = *SeccionParametrica;
    elu.carpeta_seccion = carpeta + "SECCIONES\\";
    elu.materiales.carpeta = carpeta + "MATERIALES\\";
    elu.nombre_archivo = "LE-SecBase-ELU.SEC";
    elu.datos.nombre = "LE-SecBase-ELU";
    elu.materiales.leyes[1].nombre.clear();
    elu.materiales.leyes[2].nombre.clear();
    elu.LeeArchivoSec(true, "", false, true);
    const double MRd = elu.CalculaMomentoUltimo(1, 0.0, 0.0);

    // 4. Loads.
    const double q_u = 8.0 * MRd / (L * L);
    const double Qtot = q_u / (d.gamma_g * d.g1 + d.gamma_g * d.g2 + d.gamma_q * d.q());
    const double q_pp = d.g1 * Qtot, q_cm = d.g2 * Qtot, q_sc = d.q() * Qtot * d.psi2;

    // 5. The three load phases.
    const std::string titulo =
        "Calculo Límite de Esbeltez para una viga simplemente apoyada - rho [por mil]=" +
        formatea_fijo(d.rho * 1000.0, 2);
    carga_barras(e, q_pp);
    e.EscribeXmat(titulo, 3);
    carga_barras(e, q_cm);
    e.AnadeCargasXmat();
    carga_barras(e, q_sc);
    e.AnadeCargasXmat();

    // 6. The instantaneous analysis.
    fija_trabajo_nl(carpeta, "VigaBiapoyada", "VigaBiapoyada.XMAT");
    analiza_modelo();

    // 7. Curvatures of the three phases and their long-term part.
    for (int fase = 1; fase <= 3; ++fase)
      lee_curvaturas_fase_limesb(3 * e.NumBarras, BaseModeloNL, fase, *ClientDataSetLimEsb1);
    ToolButton86Click();
    calcula_curvaturas_diferidas_limesb(*ClientDataSetLimEsb1);

    // 8. The second model: the whole quasi-permanent load, then the imposed curvatures.
    carga_barras(e, q_pp + q_cm + q_sc);
    e.NombreArchivo = "Dif-VigaBiApoyada.XMAT";
    e.EscribeXmat(titulo, 2);
    {
      TArchivoTexto f;
      abre_anadir(f, e.Carpeta + e.NombreArchivo);
      if (!f.abierto()) detiene_programa();
      f.escribe_linea(entero_a_texto(e.NumBarras));
      for (std::int32_t b = 1; b <= e.NumBarras; ++b)
        escribe_curvatura_impuesta_xmat(f, b, *ClientDataSetLimEsb1);
      f.cierra();
    }
    fija_trabajo_nl(carpeta, "Dif-VigaBiapoyada", e.NombreArchivo);
    analiza_modelo();

    const std::string base = e.Carpeta + copia(e.NombreArchivo, 1, longitud(e.NombreArchivo) - 5);
    LeeFlechasFase(base, carpeta, nudo, f1, f2);
  }

  // 9. Report of the run.
  const double f = f1 + f2;
  const double relacion = std::abs(L / f);
  const double valores[5] = {static_cast<double>(nudo), f1 * 1000.0, f2 * 1000.0, f * 1000.0,
                             relacion};
  for (int i = 0; i < 5; ++i)
    ValueListEditorLimEsb3->SetCell(1, i + 1, formatea_fijo(valores[i], 2));
  DBGridEsbLim1->Refresh();

  TArchivoTexto ite;
  abre_anadir(ite, ArchivoIteracionesLimEsb);
  if (ite.abierto()) {
    ite.escribe_linea("Iteración: " + entero_a_texto(iteracion));
    ite.escribe_linea("Flecha inst. [mm] = " + formatea_fijo(f1 * 1000.0, 3));
    ite.escribe_linea("Flecha dif. [mm] = " + formatea_fijo(f2 * 1000.0, 3));
    ite.escribe_linea("Flecha tot. [mm] = " + formatea_fijo(f * 1000.0, 3));
    ite.escribe_linea("L [m] = " + formatea_fijo(std::abs(L), 2));
    ite.escribe_linea("L/f = " + formatea_fijo(relacion, 2));
    ite.escribe_linea(".");
    ite.cierra();
  }
  AnadeCurvaturasIteracion(iteracion);
}

void TGOLTF1::AnadeCurvaturasIteracion(int iteracion) {
  TArchivoTexto f;
  abre_anadir(f, ArchivoCurvaturasLimEsb);
  if (!f.abierto()) return;
  ui::DataSet& t = *ClientDataSetLimEsb1;
  t.SetFiltered(false);
  f.escribe_linea("Iteración: " + entero_a_texto(iteracion));
  for (t.First(); !t.Eof(); t.Next()) {
    std::string linea;
    for (int i = 0; i < t.FieldCount(); ++i) linea += (i ? "|" : "") + t.Fields[i].AsString();
    f.escribe_linea(linea);
  }
  f.cierra();
}

}  // namespace app
