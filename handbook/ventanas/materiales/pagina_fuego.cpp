// The "Fuego" page of the main window: fire resistance of the steel of `SeccionPrincipal`.
//
// Opening the page gives every protection case its default materials, computes the critical
// temperature of the steel from the degree of utilisation (EN 1993-1-2 4.2.4) and the heating of
// the current case under the standard fire (EN 1993-1-2 4.2.5), and the time at which the case's
// own steel (protected, or bare for case 4) reaches it. The computations are the fire
// engine's (section/fuego.hpp); here are the page, its reading and writing of the fire data
// module's tables and its charts. Temperatures in °C, times in minutes on the page.
//
// The values the user types (the load factors, Qk/Gk, psi,2 and FSd/FRd of the utilisation record,
// the materials of a protection case) are read as typed numbers (ui/campos_tabla.hpp)
// before anything is written: a cell that is no number within its range is refused by name.

#include <initializer_list>
#include <string>
#include <utility>

#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "section/fuego.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/campos_tabla.hpp"
#include "ui/dbgrid.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Heating run of the page: total time and time step, seconds.
constexpr double kTiempoCalentamiento = 7200.0;
constexpr double kPasoCalentamiento = 5.0;

// Language texts of the page.
constexpr int kTextoSinFactorSeccion = 216;
constexpr int kTextoEjeTiempo = 217, kTextoEjeTemperatura = 218;
constexpr int kTextoSerieGas = 219, kTextoSerieSinProteger = 220, kTextoSerieProtegido = 221;
constexpr int kTextoEjeTemperaturaCritica = 222, kTextoEjeMu0 = 223;

// Lowest yield strength (kN/m²) when there is no section: that of S235, fy/235 = 1.
constexpr double kFyReferencia = 235000.0;

std::string fijo(double x, int decimales) { return formatea_fijo(x, decimales); }

// Writes the texts into the fields of the current record of `t`, in one edit.
void escribe_registro(ui::DataSet& t,
                      std::initializer_list<std::pair<const char*, std::string>> valores) {
  t.Edit();
  for (const auto& [campo, texto] : valores) t.FieldByName(campo).SetAsString(texto);
  t.Post();
}

void escribe(ui::DataSet& t, const char* campo, const std::string& texto) {
  escribe_registro(t, {{campo, texto}});
}

// The utilisation record, added with its defaults when the dataset is empty.
void asegura_registro_utilizacion(ui::DataSet& mu) {
  if (!mu.IsEmpty()) {
    mu.First();
    return;
  }
  mu.Append();
  mu.FieldByName("gamma,G").SetAsString(adapta_separador_decimal("1.35"));
  mu.FieldByName("gamma,Q").SetAsString(adapta_separador_decimal("1.50"));
  mu.FieldByName("Qk/Gk").SetAsString(adapta_separador_decimal("0.50"));
  mu.FieldByName("psi,2").SetAsString(adapta_separador_decimal("0.30"));
  mu.FieldByName("mu,0").SetAsString(adapta_separador_decimal("0.55"));
  mu.FieldByName("FSd/FRd").SetAsString(adapta_separador_decimal("1.00"));
  mu.Post();
}

// fy/235 of the section's steel (1.00 without a section or without steel parts), written to the
// utilisation record; returns the value as written.
double refresca_fy_235(ui::DataSet& mu) {
  const double fy = SeccionPrincipal ? SeccionPrincipal->CalculaFyMinimo() : kFyReferencia;
  const std::string texto = fijo(fy / 1000.0 / 235.0, 2);
  escribe(mu, "fy/235", adapta_separador_decimal(texto));
  return convierte_real_sistema(adapta_separador_decimal(texto));
}

// Columns of a grid: hidden, widths, and colours by the two sets of colorea_columnas_rejilla
// (title colour, menu-bar colour).
void presenta(ui::DBGrid& g, const ConjuntoColumnas& ocultas, const ConjuntoColumnas& titulo,
              const ConjuntoColumnas& barra, int ancho) {
  for (int i = 0; i < g.Columns.Count(); ++i) {
    g.Columns[i].Visible = !en_conjunto_columnas(i, ocultas);
    g.Columns[i].Width = ancho;
  }
  colorea_columnas_rejilla(titulo, barra, g);
}

// A title "m0" in the Symbol font (its "m" is the Greek mu).
void titulo_mu0(ui::Columna& c) {
  c.Title.Caption = "m0";
  c.Title.Font.Name = "Symbol";
  c.Title.Font.Bold = true;
}

// Exposure of a protection case to the fire, as the section factor takes it.
struct ExposicionFuego {
  bool protegido;  // false: the unprotected beam (case 4)
  int caras;       // heated faces, 4 or 3
  bool contorno;   // protection following the contour rather than a box
};

// Cases 2, 3, 5 and 6 are protected by a box; 1, 7 and 8 by a contour; 4 is not protected. Cases
// 1, 2, 3, 7 and 8 are heated on four faces, the others (under a slab) on three.
ExposicionFuego exposicion_caso_fuego(int id) {
  const bool caja = id == 2 || id == 3 || id == 5 || id == 6;
  const bool cuatro = id == 1 || id == 2 || id == 3 || id == 7 || id == 8;
  return {id != 4, cuatro ? 4 : 3, !caja};
}

}  // namespace

bool temperatura_alcanzada(const TReales& temperaturas, double theta_cr) {
  for (int i = 0; i < temperaturas.longitud(); ++i)
    if (temperaturas[i] >= theta_cr) return true;
  return false;
}

double tiempo_temperatura_critica(const TReales& tiempos, const TReales& temperaturas,
                                  double theta_cr) {
  const int n = tiempos.longitud();
  if (n == 0) return 0.0;
  for (int i = 0; i < n; ++i) {
    if (temperaturas[i] < theta_cr) continue;
    if (i == 0) return tiempos[0];
    const double t0 = tiempos[i - 1], th0 = temperaturas[i - 1];
    return t0 + (tiempos[i] - t0) * (theta_cr - th0) / (temperaturas[i] - th0);
  }
  return tiempos[n - 1];
}

void TGOLTF1::DisenaPaginaFuego() {
  PageControlFuego1 = CreaPaginasInternas(Fuego1_, "PageControlFuego1");
  TabSheetFuego1 = CreaPagina(PageControlFuego1, "TabSheetFuego1", "Protección");
  TabSheetFuego2 = CreaPagina(PageControlFuego1, "TabSheetFuego2", "Temperatura Crítica");
  TabSheetFuego3 = CreaPagina(PageControlFuego1, "TabSheetFuego3", "Calentamiento");
  PageControlFuego1->SetActivePageIndex(0);
  const int ancho = TabSheetFuego1->Width;
  const int alto = TabSheetFuego1->Height;

  // Protection cases: tool bar, sketch and the two grids of the case, heating chart below.
  ToolBarFuego1 = crea<ui::ToolBar>("ToolBarFuego1", TabSheetFuego1, 0, 0, ancho, 29);
  ToolBarFuego1->ShowCaptions = true;
  ToolButton108 = crea<ui::ToolButton>("ToolButton108", ToolBarFuego1, 0, 2, 70, 22);
  ToolButton108->Caption = "Calcular";
  ToolButton108->OnClick = [this] { ToolButton108Click(); };
  ToolButton107 = crea<ui::ToolButton>("ToolButton107", ToolBarFuego1, 70, 2, 70, 22);
  ToolButton107->Caption = "Anterior";
  ToolButton107->OnClick = [this] { ToolButton107Click(); };
  ToolButton106 = crea<ui::ToolButton>("ToolButton106", ToolBarFuego1, 140, 2, 70, 22);
  ToolButton106->Caption = "Siguiente";
  ToolButton106->OnClick = [this] { ToolButton106Click(); };
  ImageFuego1 = crea<ui::Image>("ImageFuego1", TabSheetFuego1, 0, 31, 200, 160);
  ImageFuego1->Stretch = true;
  ImageFuego1->Proportional = true;
  DBGridFuego1 = crea<ui::DBGrid>("DBGridFuego1", TabSheetFuego1, 205, 31, ancho - 205, 78);
  DBGridFuego2 = crea<ui::DBGrid>("DBGridFuego2", TabSheetFuego1, 205, 113, ancho - 205, 78);
  ChartFuego2 = crea<ui::Chart>("ChartFuego2", TabSheetFuego1, 0, 195, ancho, alto - 195);
  ChartFuego2->View3D = false;
  for (const char* n : {"Series1", "Series2", "Series3", "Series4", "Series5"})
    ChartFuego2->AddSeries(ui::TipoSerie::Linea, n);
  ChartFuego2->Series(0)->SeriesColor = ui::clRed;
  ChartFuego2->Series(2)->SeriesColor = ui::clBlue;
  ChartFuego2->Series(3)->SeriesColor = ui::clGreen;
  ChartFuego2->Series(4)->SeriesColor = ui::clBlack;
  ChartFuego2->Series(4)->ShowInLegend = false;
  for (int i : {1, 4}) ChartFuego2->Series(i)->Active = false;

  // Critical temperature: the utilisation record in two grids, kappa,2, the table and its chart.
  DBGridFuego4 = crea<ui::DBGrid>("DBGridFuego4", TabSheetFuego2, 0, 0, 470, 60);
  DBGridFuego5 = crea<ui::DBGrid>("DBGridFuego5", TabSheetFuego2, 0, 64, 470, 60);
  RadioGroupFuego1 = crea<ui::RadioGroup>("RadioGroupFuego1", TabSheetFuego2, 480, 0, 260, 80);
  RadioGroupFuego1->Caption = "kappa,2";
  RadioGroupFuego1->Items.Add("Sección de apoyo de viga continua");
  RadioGroupFuego1->Items.Add("Otros Casos");
  RadioGroupFuego1->ItemIndex = 1;
  DBGridFuego6 = crea<ui::DBGrid>("DBGridFuego6", TabSheetFuego2, 0, 130, 180, alto - 130);
  ChartFuego1 = crea<ui::Chart>("ChartFuego1", TabSheetFuego2, 185, 130, ancho - 185, alto - 130);
  ChartFuego1->View3D = false;
  for (const char* n : {"Series1", "Series2", "Series3", "Series4", "Series5"})
    ChartFuego1->AddSeries(ui::TipoSerie::Linea, n);
  ChartFuego1->Series(4)->SeriesColor = ui::clBlack;
  ChartFuego1->Series(4)->LinePen.Style = ui::EstiloPluma::psDash;
  for (int i : {0, 4}) ChartFuego1->Series(i)->ShowInLegend = false;
  for (int i : {1, 2, 3}) ChartFuego1->Series(i)->Active = false;

  // Heating table.
  DBGridFuego3 = crea<ui::DBGrid>("DBGridFuego3", TabSheetFuego3, 0, 0, ancho, alto);
  DBGridFuego3->Align = ui::Alineacion::alClient;

  OfreceMenusInforme({ImageFuego1, DBGridFuego1, DBGridFuego2, DBGridFuego3, DBGridFuego4,
                      DBGridFuego5, DBGridFuego6, ChartFuego1, ChartFuego2});
  Fuego1->OnClick = [this] { Fuego1Click(); };
}

void TGOLTF1::EnlazaRejillasFuego() {
  TDataModuleFuegoF1& m = modulo_fuego();
  const std::pair<ui::DBGrid*, ui::DataSet*> enlaces[] = {
      {DBGridFuego1, m.ClientDataSetFuego1}, {DBGridFuego2, m.ClientDataSetFuego1},
      {DBGridFuego3, m.TiempoTemp1},         {DBGridFuego4, m.ClientDataSetMu01},
      {DBGridFuego5, m.ClientDataSetMu01},   {DBGridFuego6, m.ClientDataSetMu02}};
  for (const auto& [rejilla, conjunto] : enlaces)
    if (rejilla->conjunto() != conjunto) rejilla->EnlazaConjunto(conjunto);
}

void TGOLTF1::Fuego1Click() {
  // A rolled profile is worked on through its shear-area variant: the name loses its "-V" and
  // the reader, with the auxiliary switch, takes "Auxiliar\<name>-V.SEC" again; the plate-part
  // table of the ULS checks is then rebuilt.
  if (SeccionPrincipal && SeccionPrincipal->datos.tipo == "PMet") {
    std::string& nombre = SeccionPrincipal->datos.nombre;
    if (termina_en(nombre, "-V")) {
      nombre = copia(nombre, 1, longitud(nombre) - 2);
      SeccionPrincipal->nombre_archivo = nombre + ".SEC";
      ReconstruirTablaChapas = 1;
    }
    SeccionPrincipal->LeeArchivoSec(true, "", true, true);
  }

  Fuego1_->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::Fuego1_);

  TDataModuleFuegoF1& m = modulo_fuego();
  EnlazaRejillasFuego();
  ui::DataSet& casos = *m.ClientDataSetFuego1;
  casos.SetFiltered(false);  // a case chosen with the stepping buttons
  if (casos.IsEmpty()) m.SiembraCasosProteccion(CarpetaPrograma);
  ToolButton106->Enabled = true;
  ToolButton107->Enabled = true;
  for (casos.First(); !casos.Eof(); casos.Next())
    escribe_registro(casos, {{"rhop [kg/m3]", fijo(kRhoProteccionDefecto, 0)},
                             {"cp [J/kgK]", fijo(kCpProteccionDefecto, 0)},
                             {"rhoa [kg/m3]", fijo(kRhoAceroDefecto, 0)},
                             {"ca [J/kgK]", fijo(kCaAceroDefecto, 0)},
                             {"dp [mm]", fijo(kDpProteccionDefecto, 0)},
                             {"lambdap [W/mK]", fijo(kLambdaProteccionDefecto, 2)}});

  // The sketch of the first case; a missing picture leaves the image empty.
  casos.First();
  const std::string dibujo = casos.FieldByName("DefProteccion").AsString();
  if (!dibujo.empty() && existe_fichero(dibujo))
    ImageFuego1->Picture.LoadFromFile(dibujo);
  else
    ImageFuego1->Picture.Clear();

  // Grid presentation. Case fields: 0 Id, 1 DefProteccion, 2 Descripcion, 3 to 7 the materials,
  // 8 to 11 Ap, V, P, fi, 12 lambdap, 13 Pmod, 14 Theta,cr, 15 t.
  presenta(*DBGridFuego1, {1, 2, 8, 9, 10, 11, 13, 14, 15}, {}, {}, 90);
  presenta(*DBGridFuego2, {1, 2, 3, 4, 5, 6, 7, 12}, {}, {}, 90);
  DBGridFuego2->Columns[15].Font.Bold = true;
  presenta(*DBGridFuego3, {0}, {}, {0, 1, 2, 3, 4, 5, 6, 7}, 90);
  presenta(*DBGridFuego4, {5, 6, 7, 8, 9}, {0, 1, 2, 3}, {4}, 70);
  presenta(*DBGridFuego5, {0, 1, 2, 3, 4}, {5}, {6, 7, 8, 9}, 70);
  titulo_mu0(DBGridFuego5->Columns[9]);
  presenta(*DBGridFuego6, {}, {}, {}, 70);
  for (int i = 0; i < DBGridFuego6->Columns.Count(); ++i)
    DBGridFuego6->Columns[i].Title.Alignment = ui::AlineacionTexto::taCenter;
  titulo_mu0(DBGridFuego6->Columns[0]);

  ui::DataSet& mu = *m.ClientDataSetMu01;
  asegura_registro_utilizacion(mu);
  refresca_fy_235(mu);

  ActualizaDatosFuego();
  ToolButton108Click();
  MarcaPestana(CodigoMarcas::PageControl1, *Fuego1_);
  MarcaPestana(CodigoMarcas::PageControlFuego1, *PageControlFuego1->ActivePage());
}

void TGOLTF1::ActualizaDatosFuego() {
  TDataModuleFuegoF1& m = modulo_fuego();
  ui::DataSet& casos = *m.ClientDataSetFuego1;
  ui::DataSet& mu = *m.ClientDataSetMu01;
  asegura_registro_utilizacion(mu);

  // The typed factors first, each whole and within its range: a refused one changes nothing.
  EnlazaRejillasFuego();
  mu.CheckBrowseMode();
  mu.First();
  const double gamma_g = ui::lee_celda_tabla(*DBGridFuego4, "gamma,G", ui::Admite::positivo());
  const double gamma_q = ui::lee_celda_tabla(*DBGridFuego4, "gamma,Q", ui::Admite::positivo());
  const double xi = ui::lee_celda_tabla(*DBGridFuego4, "Qk/Gk", ui::Admite::no_negativo());
  const double psi2 = ui::lee_celda_tabla(*DBGridFuego4, "psi,2", ui::Admite::entre(0.0, 1.0));
  const double fsd_frd = ui::lee_celda_tabla(*DBGridFuego5, "FSd/FRd", ui::Admite::positivo());

  // The current case by its number, read by its field's range (a number the factors do not know
  // is refused by its cell); no case gives kappa,1 = 0, which the engine refuses.
  const int id =
      casos.IsEmpty()
          ? 0
          : ui::lee_celda_tabla_entera(*DBGridFuego1, "Id", casos.FieldByName("Id").rango());
  const double kappa1 = kappa1_fuego(id);
  const double kappa2 = RadioGroupFuego1->ItemIndex == 0 ? 0.85 : 1.0;
  const double kappa = kappa1 * kappa2;
  escribe_registro(
      mu, {{"kappa,1", fijo(kappa1, 2)}, {"kappa,2", fijo(kappa2, 2)}, {"kappa", fijo(kappa, 2)}});

  // A kappa of 0 (a case outside 1 to 8) has no critical temperature: the engine ends the
  // request with its message and leaves the table as it was.
  ui::DataSet& tabla = *m.ClientDataSetMu02;
  LlenaTablaTemperaturaCritica(tabla, kappa);
  TEnteros visibles{0, 4};
  configura_grafico(texto_idioma_o_vacio(kTextoEjeMu0), texto_idioma_o_vacio(kTextoEjeTemperaturaCritica), "",
                    *ChartFuego1, TAlfaNum{}, visibles, 0, "", "");

  const double fy_235 = refresca_fy_235(mu);
  const double mu0 = grado_utilizacion_fuego(gamma_g, gamma_q, xi, psi2, fy_235, fsd_frd);
  escribe(mu, "mu,0", fijo(mu0, 2));

  ui::Serie& serie_tabla = *ChartFuego1->Series(0);
  serie_tabla.Clear();
  serie_tabla.ShowInLegend = false;
  TReales mus, thetas;
  for (tabla.First(); !tabla.Eof(); tabla.Next()) {
    const double x = convierte_real_sistema(tabla.FieldByName("mu,0").AsString());
    const double y = convierte_real_sistema(tabla.FieldByName("ThetaCrit [C]").AsString());
    serie_tabla.AddXY(x, y);
    mus.push_back(x);
    thetas.push_back(y);
  }
  const double theta_cr = interpola_tabla(mus, thetas, mu0);
  if (!casos.IsEmpty()) escribe(casos, "Theta,cr [C]", fijo(theta_cr, 0));

  ui::Serie& marca = *ChartFuego1->Series(4);
  marca.Clear();
  marca.ShowInLegend = false;
  marca.AddXY(0.0, theta_cr);
  marca.AddXY(mu0, theta_cr);
  marca.AddXY(mu0, 0.0);
}

void TGOLTF1::ToolButton108Click() {
  TDataModuleFuegoF1& m = modulo_fuego();
  ui::DataSet& casos = *m.ClientDataSetFuego1;
  ui::DataSet& calentamiento = *m.TiempoTemp1;
  if (casos.IsEmpty()) return;

  // Section factor of the case's exposure, and the case's critical temperature.
  const ExposicionFuego e = exposicion_caso_fuego(casos.FieldByName("Id").AsInteger());
  bool valido = false;
  double V = 0.0, Ap = 0.0;
  const double P = SeccionPrincipal ? SeccionPrincipal->CalculaAmV(e.protegido, e.caras,
                                                                   e.contorno, valido, V, Ap)
                                    : 0.0;
  ActualizaDatosFuego();
  if (!valido) {
    // Without a section factor there is nothing to heat (the materials are not even read): no
    // results are left from an earlier section.
    calentamiento.EmptyDataSet();
    for (int i = 0; i < ChartFuego2->SeriesCount(); ++i) ChartFuego2->Series(i)->Clear();
    escribe(casos, "t [min]", "");
    std::string aviso = texto_idioma_o_vacio(kTextoSinFactorSeccion);
    if (aviso.empty()) aviso = "No se pudo obtener el perímetro de la sección";
    ui::servicios().dialogo_mensaje(aviso, ui::TipoMensaje::mtError, ui::mbOK);
    return;
  }

  // Materials of the case, each typed value above 0 (the board's thickness 0 or more: the engine
  // takes a bare 0.01 mm for none), read before the case is written.
  EnlazaRejillasFuego();
  casos.CheckBrowseMode();
  ui::DBGrid& materiales = *DBGridFuego1;
  const double dp = ui::lee_celda_tabla(materiales, "dp [mm]", ui::Admite::no_negativo());
  const double cp = ui::lee_celda_tabla(materiales, "cp [J/kgK]", ui::Admite::positivo());
  const double rho_p = ui::lee_celda_tabla(materiales, "rhop [kg/m3]", ui::Admite::positivo());
  const double ca = ui::lee_celda_tabla(materiales, "ca [J/kgK]", ui::Admite::positivo());
  const double rho_a = ui::lee_celda_tabla(materiales, "rhoa [kg/m3]", ui::Admite::positivo());
  const double lambda_p = ui::lee_celda_tabla(materiales, "lambdap [W/mK]", ui::Admite::positivo());
  casos.Edit();
  casos.FieldByName("Ap [m2/m]").SetAsString(fijo(Ap, 2));
  casos.FieldByName("V [m3/m]").SetAsString(fijo(V, 4));
  casos.FieldByName("P [1/m]").SetAsString(fijo(P, 0));
  const double phi = factor_phi_proteccion(dp, cp, rho_p, ca, rho_a, P);
  const double p_mod = factor_k_proteccion(P, lambda_p, dp, phi);
  casos.FieldByName("fi").SetAsString(fijo(phi, 2));
  casos.FieldByName("Pmod [W/m3K]").SetAsString(fijo(p_mod, 2));
  casos.Post();

  // Heating of the protected (Pmod) and unprotected (P) steel; configuration factor 1, carbon
  // steel.
  TFuego fuego;
  fuego.rho_a = rho_a;
  fuego.cp = cp;
  fuego.rho_p = rho_p;
  fuego.Phi = 1.0;
  fuego.CalculaCurvasFuego(calentamiento, kTiempoCalentamiento, phi, p_mod, P,
                           kPasoCalentamiento);

  TAlfaNum titulos{texto_idioma_o_vacio(kTextoSerieGas), texto_idioma_o_vacio(kTextoSerieSinProteger),
                   texto_idioma_o_vacio(kTextoSerieProtegido)};
  TEnteros visibles{0, 2, 3};
  configura_grafico(texto_idioma_o_vacio(kTextoEjeTiempo), texto_idioma_o_vacio(kTextoEjeTemperatura), "",
                    *ChartFuego2, titulos, visibles, 0, "", "");
  for (int i = 0; i < ChartFuego2->SeriesCount(); ++i) ChartFuego2->Series(i)->Clear();
  ui::Serie& gas = *ChartFuego2->Series(0);
  ui::Serie& sin_proteger = *ChartFuego2->Series(2);
  ui::Serie& protegido = *ChartFuego2->Series(3);
  TReales tiempos, temperaturas;
  for (calentamiento.First(); !calentamiento.Eof(); calentamiento.Next()) {
    auto valor = [&](const char* campo) {
      return convierte_real_sistema(calentamiento.FieldByName(campo).AsString());
    };
    const double t = valor("tiempo [min]");
    gas.AddXY(t, valor("Theta,g [C]"));
    sin_proteger.AddXY(t, valor("Theta,a,Unpr [C]"));
    protegido.AddXY(t, valor("Theta,a,Pr [C]"));
    tiempos.push_back(t);
    // The case's own steel: the unprotected member of case 4 heats without the board.
    temperaturas.push_back(valor(e.protegido ? "Theta,a,Pr [C]" : "Theta,a,Unpr [C]"));
  }

  // Time at which the case's steel reaches its critical temperature, and its marker; a
  // temperature the curve does not reach is "> " its last time, the marker a line at theta_cr.
  double theta_cr = 0.0;
  bool ok = false;
  lee_real_flag(casos.FieldByName("Theta,cr [C]").AsString(), theta_cr, ok);
  ui::Serie& marca = *ChartFuego2->Series(4);
  if (!ok || tiempos.empty()) {
    escribe(casos, "t [min]", "");
    return;
  }
  marca.Active = true;
  marca.ShowInLegend = false;
  marca.AddXY(0.0, theta_cr);
  if (!temperatura_alcanzada(temperaturas, theta_cr)) {
    escribe(casos, "t [min]", "> " + fijo(tiempos[tiempos.longitud() - 1], 0));
    marca.AddXY(tiempos[tiempos.longitud() - 1], theta_cr);
    return;
  }
  const double t_cr = tiempo_temperatura_critica(tiempos, temperaturas, theta_cr);
  escribe(casos, "t [min]", fijo(t_cr, 0));
  marca.AddXY(t_cr, theta_cr);
  marca.AddXY(t_cr, 0.0);
}

void TGOLTF1::MuestraCasoFuego(int id) {
  ui::DataSet& casos = *modulo_fuego().ClientDataSetFuego1;
  casos.SetFiltered(false);
  casos.SetFilter("Id=" + std::to_string(id));
  casos.SetFiltered(true);
  casos.First();
  const std::string dibujo = casos.IsEmpty() ? "" : casos.FieldByName("DefProteccion").AsString();
  if (!dibujo.empty() && existe_fichero(dibujo))
    ImageFuego1->Picture.LoadFromFile(dibujo);
  else
    ImageFuego1->Picture.Clear();
  ToolButton108Click();
}

void TGOLTF1::ToolButton106Click() {
  ui::DataSet& casos = *modulo_fuego().ClientDataSetFuego1;
  if (casos.IsEmpty()) return;
  int id = casos.FieldByName("Id").AsInteger();
  casos.SetFiltered(false);
  if (id < casos.RecordCount()) {
    ToolButton107->Enabled = true;
    ++id;
  } else {
    ToolButton106->Enabled = false;
  }
  MuestraCasoFuego(id);
}

void TGOLTF1::ToolButton107Click() {
  ui::DataSet& casos = *modulo_fuego().ClientDataSetFuego1;
  if (casos.IsEmpty()) return;
  int id = casos.FieldByName("Id").AsInteger();
  casos.SetFiltered(false);
  if (id >= 2) {
    ToolButton106->Enabled = true;
    --id;
  } else {
    ToolButton107->Enabled = false;
  }
  MuestraCasoFuego(id);
}

}  // namespace app
