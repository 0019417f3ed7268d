#include "tools/ventanas/ventana_estructuras_integrales.hpp"

#include <cmath>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "tools/estructuras_integrales.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/servicios.hpp"

namespace tools {

TEstrIntF* EstrIntF = nullptr;

namespace {

const std::string kErrorDatos = "Error en la Entrada de Datos";
const std::vector<std::string> kTitulosResultados{
    "Etapa de cálculo-Ite", "Delta [m]", "kd/L^2*Delta", "Sigmas [MPa]", "Minf [kNm]",
    "Msup [kNm]",           "Gamma",     "Conv. M",      "Conv. Gamma"};
constexpr int kFilasSoporte = 9;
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
        "Módulo Hormigón Ec [MPa]:=30891", "Nk [kN]:=-637.5", "K,theta [kNm/rad]=1e+10",
        "L[m]:=3.00", "DeltaMax [m] =0.01", "nPasos =1"}) {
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

std::vector<std::string> TEstrIntF::valores_soporte() const {
  std::vector<std::string> v;
  for (int f = 1; f <= kFilasSoporte; ++f) {
    v.push_back(f < ValueListEditor1->RowCount() ? ValueListEditor1->Cells(1, f) : "");
  }
  return v;
}

std::vector<std::pair<std::string, std::string>> TEstrIntF::capas() const {
  std::vector<std::pair<std::string, std::string>> c;
  for (int f = 1; f < StringGrid1->RowCount(); ++f) {
    c.emplace_back(StringGrid1->Cells(0, f), StringGrid1->Cells(1, f));
  }
  return c;
}

void TEstrIntF::pon_fila(int fila, const std::vector<std::string>& textos) {
  for (int c = 0; c < static_cast<int>(textos.size()) && c < StringGrid2->ColCount(); ++c) {
    StringGrid2->SetCell(c, fila, textos[c]);
  }
}

bool TEstrIntF::prepara_calculo(const char* area_defecto, DatosSoporteIntegral& x) {
  pon_titulos();
  pon_capas_defecto(area_defecto);
  std::string mensaje;
  if (!lee_datos_soporte_integral(valores_soporte(), capas(), x, mensaje)) {
    muestra_mensaje(mensaje);
    return false;
  }
  StringGrid2->SetRowCount(x.nPasos + 2);
  return true;
}

void TEstrIntF::BitBtn3Click() {
  DatosSoporteIntegral x;
  if (!prepara_calculo("34.57", x)) return;
  std::vector<ResultadoEtapa> etapas;
  for (int s = 1; s <= x.nPasos + 1; ++s) {
    etapas.push_back(calcula_etapa(x, s));
    pon_fila(s, textos_etapa(etapas.back()));
  }
  const std::string aviso = aviso_etapas_sin_solucion(etapas);
  if (!aviso.empty()) muestra_mensaje(aviso);
}

void TEstrIntF::EjecutaCalculoSec1Click() {
  DatosSoporteIntegral x;
  if (!prepara_calculo("8.5", x)) return;
  double M = 0;
  bool ok = true;
  lee_real_flag(ValueListEditor2->Cells(1, 1), M, ok);
  if (!ok) {
    muestra_mensaje(kErrorDatos);
    return;
  }
  const double nm = kModuloAcero / x.Ec;
  const SeccionFisurada s =
      analiza_seccion_fisurada(x.As, x.d, x.b, x.h, nm, x.Ec, std::fabs(M / x.Nk), M);
  if (!s.ok) {
    // A root outside the section would give meaningless results.
    muestra_mensaje("No se encontró el eje neutro dentro de la sección");
    return;
  }
  const double I0 = inercia_homogeneizada(x, nm);
  ValueListEditor3->SetCell(1, 1, formatea_fijo(s.xn, 3));
  ValueListEditor3->SetCell(1, 2, formatea_fijo(s.kappa * 1000, 3));
  ValueListEditor3->SetCell(1, 3, formatea_fijo(s.Ifn, 5));
  ValueListEditor3->SetCell(1, 4, formatea_fijo(s.Icg, 5));
  ValueListEditor3->SetCell(1, 5, formatea_fijo(s.Icg / I0, 3));
  ValueListEditor3->SetCell(1, 6, formatea_fijo(x.Ec * 1000 * s.Ifn, 0));
}

void TEstrIntF::Dimensiona1Click() {
  double sigma_t = 0, Nk = 0;
  bool ok = true;
  lee_real_flag(ValueListEditor4->Cells(1, 1), sigma_t, ok);
  if (!ok) {
    muestra_mensaje("Error al leer el valor de la Tensión máxima");
    return;
  }
  lee_real_flag(ValueListEditor1->Cells(1, 5), Nk, ok);
  if (!ok) {
    muestra_mensaje("Error al leer el del axil");
    return;
  }
  StringGrid2->SetColCount(11);
  pon_titulos();
  StringGrid2->SetCell(9, 0, "rhox1000");
  int nPasos = 0;
  lee_entero_flag(ValueListEditor1->Cells(1, 9), nPasos, ok);
  if (!ok) {
    muestra_mensaje("Error al leer el número de pasos de cálculo");
    return;
  }
  DatosSoporteIntegral x;
  std::string mensaje;
  if (!lee_datos_soporte_integral_sin_armadura(valores_soporte(), x, mensaje)) {
    muestra_mensaje(mensaje);
    return;
  }
  StringGrid2->SetRowCount(x.nPasos + 2);
  double rho = 1e-4;  // the first step starts from the smallest ratio
  std::vector<ResultadoEtapa> etapas;
  for (int s = 1; s <= x.nPasos + 1; ++s) {
    ResultadoEtapa ultimo;
    double rho_ultimo = 0;
    std::string aviso;
    dimensiona_cuantia_paso(x, s, rho, kRecubrimiento, sigma_t, ultimo, rho_ultimo, aviso);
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
