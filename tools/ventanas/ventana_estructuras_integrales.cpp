#include "tools/ventanas/ventana_estructuras_integrales.hpp"

#include <cctype>
#include <cmath>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "tools/estructuras_integrales.hpp"
#include "ui/campos_numericos.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/servicios.hpp"

namespace tools {

TEstrIntF* EstrIntF = nullptr;

namespace {

const std::vector<std::string> kTitulosResultados{
    "Etapa de cálculo-Ite", "Delta [m]", "kd/L^2*Delta", "Sigmas [MPa]", "Minf [kNm]",
    "Msup [kNm]",           "Gamma",     "Conv. M",      "Conv. Gamma"};
constexpr double kRecubrimiento = 0.04;  // d' of the generated layers [m]

}  // namespace

TEstrIntF::TEstrIntF() {
  Name = "EstrIntF";
  Caption = "Estructuras Integrales";
  WindowState = ui::EstadoVentana::wsMaximized;
  SetBounds(0, 0, 1024, 740);

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Dimensiona1 = MainMenu1->Items.Add("Dimensiona1", "Dimensiona");
  Dimensiona1->OnClick = [this] { Dimensiona1Click(); };
  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  CopiarDatos1 = PopupMenu1->Items.Add("CopiarDatos1", "Copiar Datos Selección");
  Imprimir1 = PopupMenu1->Items.Add("Imprimir1", "Imprimir");
  CopiarDatos1->OnClick = [this] { CopiarDatos1Click(); };

  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 0, 0, 1016, 690);
  TabSheet1 = crea<ui::TabSheet>("TabSheet1", PageControl1, 0, 0, 1008, 662);
  TabSheet1->Caption = "Cálculo";
  TabSheet1->SetPageControl(PageControl1);
  TabSheet2 = crea<ui::TabSheet>("TabSheet2", PageControl1, 0, 0, 1008, 662);
  TabSheet2->Caption = "Cálculo Seccional";
  TabSheet2->SetPageControl(PageControl1);

  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", TabSheet1, 8, 8, 360, 210);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Variable", "Valor"};
  for (const char* fila :
       {"nSecciones:=11", "Canto del Pilar h [m] :=0.30", "Ancho del Pilar h [m] :=0.30",
        "Módulo Hormigón Ec [MPa]:=30891", "Nk [kN] (Comp.<0):=-637.5",
        "K,theta [kNm/rad]=1e+10", "L[m]:=3.00", "DeltaMax [m] =0.01", "nPasos =1"}) {
    ValueListEditor1->Strings.Add(fila);
  }
  StringGrid1 = crea<ui::StringGrid>("StringGrid1", TabSheet1, 380, 8, 260, 150);
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(3);
  StringGrid1->FixedCols = 0;
  StringGrid1->Editing = true;
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", TabSheet1, 380, 166, 200, 26);
  BitBtn1->Caption = "Añadir Capa de Armadura";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2 = crea<ui::BitBtn>("BitBtn2", TabSheet1, 380, 196, 200, 26);
  BitBtn2->Caption = "Eliminar Capa de Armadura";
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3 = crea<ui::BitBtn>("BitBtn3", TabSheet1, 660, 8, 120, 28);
  BitBtn3->Caption = "Cálculo";
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  ValueListEditor4 = crea<ui::ValueListEditor>("ValueListEditor4", TabSheet1, 660, 48, 300, 40);
  ValueListEditor4->Strings.Add("SigmaMax, dim [MPa]=250");
  Button1 = crea<ui::Button>("Button1", TabSheet1, 660, 100, 200, 26);
  Button1->Caption = "Grf s_s vs k.delta.d/l^2";
  Button1->OnClick = [this] { Button1Click(); };
  StringGrid2 = crea<ui::StringGrid>("StringGrid2", TabSheet1, 8, 230, 990, 420);
  StringGrid2->SetColCount(9);
  StringGrid2->SetRowCount(2);
  StringGrid2->PopupMenuControl = PopupMenu1;

  ValueListEditor2 = crea<ui::ValueListEditor>("ValueListEditor2", TabSheet2, 8, 8, 300, 40);
  ValueListEditor2->TitleCaptions = ui::Cadenas{"Datos", "Valor"};
  ValueListEditor2->Strings.Add("Momento [kNm] =468.0");
  ValueListEditor3 = crea<ui::ValueListEditor>("ValueListEditor3", TabSheet2, 8, 60, 300, 150);
  ValueListEditor3->TitleCaptions = ui::Cadenas{"Resultado", "Valor"};
  for (const char* fila : {"x,fis [m] =", "1/r[km-1] =", "I f.n [m4] =", "I c.g. [m4] =",
                           "EIcdg/EIb [%] =", "EI f.n. [kNm2] ="}) {
    ValueListEditor3->Strings.Add(fila);
  }
  EjecutaCalculoSec1 = crea<ui::BitBtn>("EjecutaCalculoSec1", TabSheet2, 320, 8, 120, 28);
  EjecutaCalculoSec1->Caption = "Cálculo";
  EjecutaCalculoSec1->OnClick = [this] { EjecutaCalculoSec1Click(); };
  pon_titulos();
}

void TEstrIntF::pon_titulos() {
  StringGrid1->SetCell(0, 0, "As [cm2]");
  StringGrid1->SetCell(1, 0, "d  [m]");
  for (int c = 0; c < static_cast<int>(kTitulosResultados.size()); ++c) {
    StringGrid2->SetCell(c, 0, kTitulosResultados[c]);
  }
}

// Empty cells of the first two layers get the default areas and the depths 0.04 and 0.26.
void TEstrIntF::pon_capas_defecto(const std::string& area) {
  const char* profundidades[] = {"0.04", "0.26"};
  for (int f = 1; f <= 2 && f < StringGrid1->RowCount(); ++f) {
    if (StringGrid1->Cells(0, f).empty()) StringGrid1->SetCell(0, f, area);
    if (StringGrid1->Cells(1, f).empty()) StringGrid1->SetCell(1, f, profundidades[f - 1]);
  }
}

namespace {

// Ranges of the data, wide around any support of an integral structure: the section's sides (m),
// the concrete's modulus (MPa), the top spring (kNm/rad; 1e10 is a fixed top), the length (m),
// the top displacement (m), the sections and steps, a layer's area (cm2) and the target stress
// (MPa), the axial force (kN, a compression or none) and the moment of the section page (kNm,
// either sense). Sides, modulus and length have a least value too: below it the iterations of the
// cracked support run into numbers of no meaning (an EI of 1e-30, moments of 1e39).
constexpr double kMinLadoSoporte = 0.05;
constexpr double kMaxLadoSoporte = 20.0;
constexpr double kMinEcSoporte = 1000.0;
constexpr double kMaxEcSoporte = 100000.0;
constexpr double kMaxMuelleSoporte = 1e15;
constexpr double kMinLongitudSoporte = 0.1;
constexpr double kMaxLongitudSoporte = 500.0;
constexpr double kMaxDesplazamientoSoporte = 1.0;
constexpr int kMaxSeccionesSoporte = 1001;
constexpr int kMaxPasosSoporte = 1000;
constexpr double kMaxAreaSoporte = 1e4;
constexpr double kMaxTensionSoporte = 2000.0;
constexpr double kMaxAxilSoporte = 1e8;
constexpr double kMaxMomentoSoporte = 1e8;

// The "-" that joins "DeltaMin-DeltaMax": one after a digit or a point (not a leading sign, not
// an exponent's); npos when the text is one value.
std::size_t guion_rango(const std::string& t) {
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (t[i] != '-') continue;
    std::size_t j = i;
    while (j > 0 && t[j - 1] == ' ') --j;
    if (j > 0 && (std::isdigit(static_cast<unsigned char>(t[j - 1])) || t[j - 1] == '.'))
      return i;
  }
  return std::string::npos;
}

}  // namespace

DatosSoporteIntegral TEstrIntF::lee_soporte(bool con_armadura) {
  ui::ValueListEditor& v = *ValueListEditor1;
  DatosSoporteIntegral x;
  // The Simpson integration along the support takes its sections two intervals at a time.
  x.n = ui::lee_fila_lista_entera(v, 1, ui::Admite::entero_entre(3, kMaxSeccionesSoporte));
  if (x.n % 2 == 0) {
    const std::string campo = ui::nombre_fila_lista(v, 1);
    ui::rechaza_campo(v, campo,
                      ui::mensaje_rechazo(campo, v.Cells(1, 1),
                                          "admite un número entero impar de 3 a " +
                                              entero_a_texto(kMaxSeccionesSoporte)));
  }
  x.h = ui::lee_fila_lista(v, 2, ui::Admite::entre(kMinLadoSoporte, kMaxLadoSoporte));
  x.b = ui::lee_fila_lista(v, 3, ui::Admite::entre(kMinLadoSoporte, kMaxLadoSoporte));
  x.Ec = ui::lee_fila_lista(v, 4, ui::Admite::entre(kMinEcSoporte, kMaxEcSoporte));
  // A support without axial load (Nk = 0) is in pure bending.
  x.Nk = ui::lee_fila_lista(v, 5, ui::Admite::entre(-kMaxAxilSoporte, 0.0));
  x.Ktheta = ui::lee_fila_lista(v, 6, ui::Admite::no_negativo(kMaxMuelleSoporte));
  x.L = ui::lee_fila_lista(v, 7, ui::Admite::entre(kMinLongitudSoporte, kMaxLongitudSoporte));
  // "DeltaMax", or "DeltaMin-DeltaMax"; a DeltaMin of 0 starts from 1e-8.
  const std::string rango = v.Cells(1, 8);
  const std::string nombre = ui::nombre_fila_lista(v, 8);
  const std::size_t guion = guion_rango(rango);
  x.DeltaMin = 1e-8;
  if (guion == std::string::npos) {
    x.DeltaMax =
        ui::lee_texto_campo(rango, nombre, ui::Admite::positivo(kMaxDesplazamientoSoporte), &v);
  } else {
    const double minimo = ui::lee_texto_campo(rango.substr(0, guion), nombre,
                                              ui::Admite::no_negativo(kMaxDesplazamientoSoporte), &v);
    x.DeltaMax = ui::lee_texto_campo(rango.substr(guion + 1), nombre,
                                     ui::Admite::positivo(kMaxDesplazamientoSoporte), &v);
    if (minimo != 0) x.DeltaMin = minimo;
  }
  x.nPasos = ui::lee_fila_lista_entera(v, 9, ui::Admite::entero_entre(1, kMaxPasosSoporte));
  if (!con_armadura) return x;

  // The layers: within the section's depth, the deepest the last (the reference of the cracked
  // section).
  ui::StringGrid& g = *StringGrid1;
  const std::string canto = ui::nombre_fila_lista(v, 2);
  for (int f = 1; f < g.RowCount(); ++f) {
    const double As = ui::lee_celda(g, 0, f, ui::nombre_celda(g.Cells(0, 0), f),
                                    ui::Admite::positivo(kMaxAreaSoporte));
    const std::string campo = ui::nombre_celda(g.Cells(1, 0), f);
    const double d = ui::lee_celda(g, 1, f, campo, ui::Admite::positivo(kMaxLadoSoporte));
    if (!(d < x.h))
      ui::rechaza_celda(g, 1, f, campo,
                        ui::mensaje_rechazo(campo, g.Cells(1, f),
                                            "la capa debe quedar dentro del canto del pilar (\"" +
                                                canto + "\" = " + formatea_general(x.h) + ")"));
    x.As.push_back(As * 1e-4);
    x.d.push_back(d);
  }
  for (std::size_t j = 0; j + 1 < x.d.size(); ++j) {
    if (x.d[j] <= x.d.back()) continue;
    const int f = static_cast<int>(j) + 1;
    const std::string campo = ui::nombre_celda(g.Cells(1, 0), f);
    ui::rechaza_celda(g, 1, f, campo,
                      ui::mensaje_rechazo(campo, g.Cells(1, f),
                                          "la última capa (fila " +
                                              entero_a_texto(g.RowCount() - 1) + ", d = " +
                                              formatea_general(x.d.back()) +
                                              ") debe ser la más profunda"));
  }
  return x;
}

void TEstrIntF::pon_fila(int fila, const std::vector<std::string>& textos) {
  for (int c = 0; c < static_cast<int>(textos.size()) && c < StringGrid2->ColCount(); ++c) {
    StringGrid2->SetCell(c, fila, textos[c]);
  }
}

void TEstrIntF::limpia_resultados() {
  // The ratio column of a former dimensioning goes with its rows.
  StringGrid2->SetColCount(static_cast<int>(kTitulosResultados.size()));
  StringGrid2->SetRowCount(2);
  for (int c = 0; c < StringGrid2->ColCount(); ++c) StringGrid2->SetCell(c, 1, "");
}

void TEstrIntF::comprueba_etapa(const ResultadoEtapa& r) {
  if (r.fallo) return;  // its row says so
  for (double v : {r.delta, r.kdl, r.sigma, r.M, r.gamma, r.convM, r.convGamma})
    exige_finito(v, "la etapa " + entero_a_texto(r.etapa) + " del soporte",
                 "con sus datos (canto, ancho, Ec, Nk, K,theta y L) la rigidez o el momento no "
                 "resultan finitos");
}

DatosSoporteIntegral TEstrIntF::prepara_calculo(const char* area_defecto) {
  pon_titulos();
  limpia_resultados();
  pon_capas_defecto(area_defecto);
  DatosSoporteIntegral x = lee_soporte(true);
  StringGrid2->SetRowCount(x.nPasos + 2);
  return x;
}

void TEstrIntF::BitBtn3Click() {
  const DatosSoporteIntegral x = prepara_calculo("34.57");
  std::vector<ResultadoEtapa> etapas;
  for (int s = 1; s <= x.nPasos + 1; ++s) {
    etapas.push_back(calcula_etapa(x, s));
    comprueba_etapa(etapas.back());
    pon_fila(s, textos_etapa(etapas.back()));
  }
  const std::string aviso = aviso_etapas_sin_solucion(etapas);
  if (!aviso.empty()) muestra_mensaje(aviso);
}

void TEstrIntF::EjecutaCalculoSec1Click() {
  for (int f = 1; f < ValueListEditor3->RowCount(); ++f) ValueListEditor3->SetCell(1, f, "");
  const DatosSoporteIntegral x = prepara_calculo("8.5");
  // The moment's sense does not change the section's answer (its size is taken); without a
  // moment nothing bends the section and it has no neutral axis.
  ui::ValueListEditor& datos = *ValueListEditor2;
  const double M = ui::lee_fila_lista(datos, 1, ui::Admite::cualquiera(kMaxMomentoSoporte));
  if (M == 0) {
    const std::string campo = ui::nombre_fila_lista(datos, 1);
    ui::rechaza_campo(
        datos, campo,
        ui::mensaje_rechazo(campo, datos.Cells(1, 1),
                            "admite un número distinto de 0 y de valor absoluto no mayor que " +
                                formatea_general(kMaxMomentoSoporte) +
                                " (se toma su valor absoluto; sin momento la sección no flecta "
                                "ni tiene fibra neutra)"));
  }
  const double nm = kModuloAcero / x.Ec;
  const SeccionFisurada s = analiza_seccion_fisurada(x.As, x.d, x.b, x.h, nm, x.Ec,
                                                     excentricidad_axil(M, x.Nk), std::fabs(M));
  if (!s.ok) {
    // A root outside the section would give meaningless results.
    muestra_mensaje("No se encontró el eje neutro dentro de la sección");
    return;
  }
  const double I0 = inercia_homogeneizada(x, nm);
  const double valores[6] = {s.xn, s.kappa * 1000, s.Ifn, s.Icg, s.Icg / I0, x.Ec * 1000 * s.Ifn};
  for (double v : valores)
    exige_finito(v, "la sección fisurada", "con sus datos la fibra neutra no resulta finita");
  const int decimales[6] = {3, 3, 5, 5, 3, 0};
  for (int k = 0; k < 6; ++k)
    ValueListEditor3->SetCell(1, k + 1, formatea_fijo(valores[k], decimales[k]));
}

void TEstrIntF::Dimensiona1Click() {
  pon_titulos();
  limpia_resultados();
  const double sigma_t =
      ui::lee_fila_lista(*ValueListEditor4, 1, ui::Admite::positivo(kMaxTensionSoporte));
  const DatosSoporteIntegral x = lee_soporte(false);
  // The ratio's column only once the data are read: a refused run leaves none, empty, behind.
  StringGrid2->SetColCount(11);
  StringGrid2->SetCell(9, 0, "rhox1000");
  StringGrid2->SetRowCount(x.nPasos + 2);
  double rho = 1e-4;  // the first step starts from the smallest ratio
  std::vector<ResultadoEtapa> etapas;
  for (int s = 1; s <= x.nPasos + 1; ++s) {
    ResultadoEtapa ultimo;
    double rho_ultimo = 0;
    std::string aviso;
    dimensiona_cuantia_paso(x, s, rho, kRecubrimiento, sigma_t, ultimo, rho_ultimo, aviso);
    comprueba_etapa(ultimo);
    std::vector<std::string> fila = textos_etapa(ultimo);
    fila.push_back(formatea_fijo(rho_ultimo * 1000, 3));
    pon_fila(s, fila);
    const DatosSoporteIntegral capas = datos_con_cuantia(x, kRecubrimiento, rho_ultimo);
    StringGrid1->SetRowCount(static_cast<int>(capas.As.size()) + 1);
    for (int j = 0; j < static_cast<int>(capas.As.size()); ++j) {
      StringGrid1->SetCell(0, j + 1, formatea_fijo(capas.As[j] * 1e4, 2));
      StringGrid1->SetCell(1, j + 1, formatea_fijo(capas.d[j], 3));
    }
    if (!aviso.empty()) muestra_mensaje(aviso);
    etapas.push_back(ultimo);
  }
  const std::string aviso = aviso_etapas_sin_solucion(etapas);
  if (!aviso.empty()) muestra_mensaje(aviso);
}

void TEstrIntF::BitBtn1Click() { StringGrid1->SetRowCount(StringGrid1->RowCount() + 1); }

// At least one layer stays: the deepest layer is the section's reference.
void TEstrIntF::BitBtn2Click() {
  if (StringGrid1->RowCount() > 2) StringGrid1->SetRowCount(StringGrid1->RowCount() - 1);
}

void TEstrIntF::CopiarDatos1Click() {
  ui::StringGrid& g = *StringGrid2;
  ui::servicios().copia_texto(texto_seleccion_rejilla(g, g.Col, g.Row, g.Col, g.Row));
}

// The chart window is not filled by this window.
void TEstrIntF::Button1Click() {}

}  // namespace tools
