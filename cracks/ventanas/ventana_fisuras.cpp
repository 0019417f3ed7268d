// The test selection window: its construction, the preselection of tests by criteria, the moves
// between the two lists, "Selecciona Todo"; and the about box.

#include "cracks/ventanas/ventana_fisuras.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/modelos_crack.hpp"
#include "ui/campos_numericos.hpp"

namespace cracks {

// Builds the window in which tests are chosen, filters them by the checked criteria and hands the
// user's choice on as one set of inputs. Preselection copies the checked boxes and limits, refills
// the left list from the database, then loads the tests one by one and deletes those that fail a
// criterion. The arrow buttons pass highlighted items between the left and right lists, and
// entradas_tablas takes the right list as the chosen tests. Criteria and limits are tied to their
// texts by position alone, so the arrays, the enumerators and the row numbers must change
// together. The constructor must create pages, menus and the chart before the controls that refer
// to them.
TDBFDataSelect* DBFDataSelect = nullptr;
TAboutF* AboutF = nullptr;

namespace {

constexpr double kEsVentana = 200000.0;
// Marks a value that is absent: a step of Sm without a measured spacing, or a SigmaSr still to be
// computed. It is compared with ==, so it has to be stored exactly as -1000.
constexpr double kSinDatoVentana = -1000.0;

// Indices of the criteria of CheckListBox1.
enum Criterio {
  // Each enumerator is the position of its text in kTextosCriterios, and so the index of its box
  // and of its entry in marcado. The values are written out because they are not consecutive;
  // moving a text means changing its number here.
  kCorrugadas = 0,
  kLisas = 1,
  kRectangulares = 2,
  kSeccionT = 3,
  kSeccionI = 4,
  kCirculares = 5,
  kFlexion = 6,
  kTraccion = 7,
  kRecubrimientoMinimo = 12,
  kRecubrimientoMaximo = 13,
  kArmaduraMinima = 14,
  kFiRhoMinimo = 15,
  kFiRhoMaximo = 16,
  kCuantiaMinima = 17,
  kDiscrepanciaSeparacion = 18,
};
// Sizes both the array of texts and the array of marks in Button1Click. A text too many does not
// compile, but a text too few leaves a null pointer that the constructor would pass on to the
// list.
constexpr int kCriterios = 19;

// These appear in the list in this order, and nothing but that order links a text to its
// criterion.
constexpr const char* kTextosCriterios[kCriterios] = {
    "Barras Corrugadas",
    "BarrasLisas",
    "Secciones Rectangulares",
    "Secciones en T",
    "Secciones en I",
    "Secciones Circulares",
    "Ensayos de Flexión",
    "Ensayos de Tracción",
    "Resistencia del hormigón mayor que el valor minimo especificado",
    "Resistencia del hormigón menor que el valor mínimo especificado",
    "Tensión mayor que el valor mínimo especificado",
    "Tensión menor que el valor máximo especificado",
    "Recubrimiento mayor que el valor mínimo especificado",
    "Recubrimiento menor que el valor máximo especificado",
    "Excluir Ensayos si la armadura es inferior a la mínima",
    "Excluir Ensayos con fi_rho menor del mínimo especificado",
    "Excluir Ensayos con fi_rho mayor del máximo especificado",
    "Valores de cuantia de armadura mayores que el mínimo especificado",
    "abs(sm-w*Es/sigmas)/w*Es/sigmas>valor máximo especificado",
};

// Each entry is a name, an equals sign and the initial value. Rows are read by number counting
// from 1, so the fifth entry (30) is row 5, the minimum cover, and the sixth (40) is row 6, the
// maximum. Inserting an entry shifts the rows read in Button1Click and entradas_tablas.
constexpr const char* kLimites[] = {
    "Tensión en Acero [MPa] mayor o igual a =100",
    "Tensión en Acero [MPa] menor o igual a =500",
    "Resistencia del Hormigón [MPa] mayor o igual a =10",
    "Resistencia del Hormigón [MPa] menor o igual a =1000",
    "Recubrimiento mayor de [mm] mayor o igual a =30",
    "Recubrimiento menor de [mm]=40",
    "fi/rho,eff mayor de [mm]=350",
    "fi/rho,eff menor de [mm]=525",
    "Cuantía de armadura mayor de [%]=0.7",
    "abs(sm-w*Es/sigmas)/(w*Es/sigmas) menor de = 0.50",
};

// Shared by the three fit grids. The first five rows are the coefficients that entradas_tablas
// reads by position, so they must stay first and in this order; the rows from m onwards are not
// read there.
constexpr const char* kTextosFilasAjuste[] = {
    "Coef c=2.0",
    "Coef s=0.0",
    "Coef ds/rho,eff=0.10",
    "Coef Smin =0.0",
    "Coef fi = 0.0",
    "m = 0.0",
    "y0 = 0.0",
    "R^2 =",
    "Error Med =",
    "Desv Tip Error =",
    "Raiz(1/n*Suma ri^2)=",
};

// The lower and upper limit of one quantity (rows `fila_minimo` and `fila_maximo`): the lower one
// greater than the upper one would leave no test between them, and is refused naming both.
void exige_orden(ui::ValueListEditor& rejilla, int fila_minimo, double minimo, int fila_maximo,
                 double maximo) {
  // Equal limits are accepted: 100 and 100 return here, while 500 and 100 go on to the refusal.
  // The refusal is attached to the row of the lower limit, although its message quotes both names
  // and both values.
  if (minimo <= maximo) return;
  const std::string inferior = ui::nombre_campo(rejilla.Keys(fila_minimo));
  const std::string superior = ui::nombre_campo(rejilla.Keys(fila_maximo));
  ui::rechaza_campo(rejilla, inferior,
                    "El campo \"" + inferior + "\" (" + formatea_general(minimo) +
                        ") es mayor que el campo \"" + superior + "\" (" +
                        formatea_general(maximo) + "): ningún valor cabe entre los dos.");
}

// The highlight flags of a list, as long as its items.
void ajusta_seleccion(ui::ListBox& lista) { lista.Selected.resize(lista.Items.Count(), false); }

// Moves the highlighted items of `origen` to the end of `destino`, then sorts both lists.
void mueve_seleccionados(ui::ListBox& origen, ui::ListBox& destino) {
  // The flags may be fewer than the items when items were added without touching Selected;
  // resizing first keeps the indexing below within bounds, and the flags added count as not
  // highlighted.
  ajusta_seleccion(origen);
  for (int i = 0; i < origen.Items.Count(); ++i) {
    // Copying is a pass of its own, before anything is deleted, so the indices of items and flags
    // still agree.
    if (origen.Selected[i]) destino.Items.Add(origen.Items[i]);
  }
  // Deleting from the end leaves the lower positions unchanged, so each flag still refers to its
  // own item. With items 1 and 2 of A, B, C highlighted, C goes first and then B; going upwards,
  // deleting B would move C to position 1, and flag 2 would no longer point at it.
  for (int i = origen.Items.Count() - 1; i >= 0; --i) {
    if (origen.Selected[i]) origen.Items.Delete(i);
  }
  // Sorting also rebuilds the flags to the new length, so both lists end with nothing highlighted.
  ordena_lista(destino);
  ordena_lista(origen);
}

// The limits of the preselection, read only for the checked criteria that need them.
struct Limites {
  double recubrimiento_minimo = 0.0;  // row 5
  double recubrimiento_maximo = 0.0;  // row 6
  double fi_rho_minimo = 0.0;         // row 7
  double fi_rho_maximo = 1e10;        // row 8
  // The initial values stand for unchecked criteria, whose comparisons are guarded by their marks.
  // This one depends on that guard: compared without it, 1e10 would drop practically every test.
  double cuantia_minima = 1e10;       // row 9
  double discrepancia_maxima = 0.5;   // row 10
};

// Largest relative discrepancy between the measured spacing (the smallest measured so far) and
// the spacing derived from the mean width, Es wm / sigma / zeta, over the steps of the stress
// window above cracking. Steps without a measured spacing give no comparison; a test with none
// has no discrepancy (0).
double discrepancia_separacion(TEnsayoCrack& t, const EntradasTablas& e) {
  // The cracking stress is computed only when it is absent and is kept in the test, which is why t
  // is not const.
  if (t.SigmaSr == kSinDatoVentana) t.SigmaSr = TensionFisuracion(t, 1.0);
  const double ssr = t.SigmaSr;
  double d = 0.0, smax = 0.0, s = 1e10;
  // The three series may differ in length; steps beyond the shortest lack one of the values and
  // are left out.
  const std::size_t pasos = std::min({t.Sigma.size(), t.Wm.size(), t.Sm.size()});
  for (std::size_t i = 0; i < pasos; ++i) {
    const double sigma = t.Sigma[i];
    // Written as a negation so that a NaN in either stress also skips the step. Past this line
    // sigma is strictly above the cracking stress.
    if (!tension_en_rango(e, sigma) || !(sigma > ssr)) continue;
    // Spacing implied by the mean width before the correction by zeta. With Wm = 0.1 and sigma =
    // 200 it is 200000 * 0.1 / 200 = 100.
    double a = kEsVentana * t.Wm[i] / sigma;
    // Updated before the check for a measured spacing, so a step without one still raises the
    // maximum used by later steps. Steps outside the stress window do not count towards it.
    smax = std::max(smax, sigma);
    // Uses the highest stress reached so far, not that of the step, so zeta does not fall back
    // when the load is reduced. With ssr = 100 and smax = 200, zeta is 1 - 0.6 * 0.5 = 0.7, and
    // the 100 of the example above becomes 142.9.
    const double zeta = ssr >= sigma ? 0.4 : 1.0 - 0.6 * ssr / smax;
    if (zeta != 0.0) a /= zeta;
    if (t.Sm[i] == kSinDatoVentana) continue;
    // The measured spacing can only go down along the test: a later, larger reading is replaced by
    // the smallest one found up to that step.
    s = std::min(s, t.Sm[i]);
    // A measured 150 against a derived 142.9 gives 7.1 / 142.9 = 0.05. A zero width gives a = 0
    // and is skipped to avoid the division; a negative a gives a negative ratio, which leaves d as
    // it was.
    if (a != 0.0) d = std::max(d, std::abs(s - a) / a);
  }
  return d;
}

// Reinforcement ratio in percent: all bars over b d.
double cuantia_porcentaje(const TEnsayoCrack& t) {
  // Diameter, width and depth are divided by 1000 so that both areas share one unit and the ratio
  // has none. Four bars of 16 in one layer with b = 300 and d = 400 give 0.000804 / 0.12 * 100 =
  // 0.67 percent, just under the initial limit of 0.7.
  const double area = t.nBarras * t.nCapas * std::numbers::pi * std::pow(t.fi / 1000.0, 2) / 4.0;
  const double bd = (t.b / 1000.0) * (t.d / 1000.0);
  // A section without width or depth gives 0 instead of a division by zero, so a positive minimum
  // ratio removes that test.
  return bd != 0.0 ? area / bd * 100.0 : 0.0;
}

// Whether a kind letter (either case) passes: a letter of the table needs the box of its criterion
// checked; any other letter is not tested.
bool admitido(char letra, std::initializer_list<std::pair<char, int>> tabla, const bool* marcado) {
  // The cast to unsigned char is required: toupper has undefined behaviour for negative values,
  // which a plain char can hold for letters outside ASCII.
  const char mayuscula = static_cast<char>(std::toupper(static_cast<unsigned char>(letra)));
  for (const auto& [tipo, criterio] : tabla) {
    // These boxes admit kinds rather than exclude them. With no section box checked, a test of
    // kind 'r' or 'R' is refused, while a letter missing from the table falls through to true.
    if (mayuscula == tipo) return marcado[criterio];
  }
  return true;
}

}  // namespace

bool criterio_marcado(const ui::CheckListBox& lista, int indice) { return lista.Checked(indice); }

// Sorts by comparing bytes, not numbers or local alphabet: capitals come before small letters, and
// "10" before "9" unless the numbers are padded. The items are copied first because the list is
// emptied before being filled again.
void ordena_lista(ui::ListBox& lista) {
  std::vector<std::string> items(lista.Items.begin(), lista.Items.end());
  std::stable_sort(items.begin(), items.end());
  lista.Clear();
  for (const std::string& item : items) lista.Items.Add(item);
  // The old highlights referred to positions before the sort and would now mark other items, so
  // they are all dropped.
  lista.Selected.assign(items.size(), false);
}

// ------------------------------------------------------------------------------------------------
// Construction

TDBFDataSelect::TDBFDataSelect() {
  // Creation order matters throughout the constructor: a parent, page or pop-up menu is passed on
  // as a pointer value, so it must exist before the control that receives it.
  Name = "DBFDataSelect";
  Caption = "DBF - Base de Datos de Fisuración - Selección de Datos";
  SetBounds(0, 0, 1000, 720);

  // Main menu.
  MenuBDF = crea_componente<ui::MainMenu>("MenuBDF");
  Menu = MenuBDF;
  // Entries added to this root become the headings of the menu bar; entries added to another item
  // become its submenu. A parent must therefore be created before its children.
  ui::MenuItem* raiz = &MenuBDF->Items;
  auto item = [](ui::MenuItem* padre, const char* nombre, const char* caption) {
    return padre->Add(nombre, caption);
  };
  smvsc2 = item(raiz, "smvsc2", "sm vs. c ");
  Eswsvsc1 = item(smvsc2, "Eswsvsc1", "Esw/s Min vs c");
  smvsc1 = item(smvsc2, "smvsc1", "sm vs c");
  Eswsvsc21 = item(smvsc2, "Eswsvsc21", "Esw/s vs c^2");
  Eswsindivvsc1 = item(smvsc2, "Eswsindivvsc1", "Esw/s indiv vs c");
  smvsfirhoeff2 = item(raiz, "smvsfirhoeff2", "sm vs fi/rhoeff");
  Sege1 = item(smvsfirhoeff2, "Sege1", "Segmentado por Recub");
  T1 = item(smvsfirhoeff2, "T1", "Esw/s vs fi/rhoeff");
  smvsfirhoeff1 = item(smvsfirhoeff2, "smvsfirhoeff1", "sm vs fi/rhoeff");
  smvsfi57rho371 = item(smvsfirhoeff2, "smvsfi57rho371", "sm vs fi^5/7/rho^3/7");
  smvsfi1 = item(smvsfirhoeff2, "smvsfi1", "sm vs (fi/rho)^0.5");
  c051 = item(smvsfirhoeff2, "c051", "fi^(3/2)/rho/c^0.5");
  ModeloEckfeldl1 = item(smvsfirhoeff2, "ModeloEckfeldl1", "Modelo Eckfeldt");
  smvs2c1 = item(raiz, "smvs2c1", "sm vs 2c+0.25*k1*k2*ds/rho,eff");
  odosenunocmasfirho1 = item(smvs2c1, "odosenunocmasfirho1", "Todos en uno cmasfi-rho");
  Dibujasmvsacr1 = item(raiz, "Dibujasmvsacr1", "sm vs. acr");
  smvsfacr1 = item(raiz, "smvsfacr1", "sm vs f(acr)");
  smvsSepBarras1 = item(raiz, "smvsSepBarras1", "sm vs. SepBarras");
  EswsTSvsSepBarras1 = item(smvsSepBarras1, "EswsTSvsSepBarras1", "Esw/s/TS vs SepBarras");
  smvsSepBarras2 = item(smvsSepBarras1, "smvsSepBarras2", "sm vs SepBarras");
  smvsds1 = item(raiz, "smvsds1", "sm vs. ds");
  odosenuno2 = item(smvsds1, "odosenuno2", "Todos en uno");
  smvsrhoeff1 = item(raiz, "smvsrhoeff1", "sm vs rho,eff");
  odossmrhoeff1 = item(smvsrhoeff1, "odossmrhoeff1", "Todos sm -rho,eff");
  smvsAs1 = item(raiz, "smvsAs1", "sm vs As");
  odossmvsAs1 = item(smvsAs1, "odossmvsAs1", "Todos sm vs As");
  wmvssigmas1 = item(raiz, "wmvssigmas1", "wm vs.sigmas");
  Segmentadoporc1 = item(wmvssigmas1, "Segmentadoporc1", "Segmentado por c");
  Segmentadopordsrhoeff1 = item(wmvssigmas1, "Segmentadopordsrhoeff1", "Segmentado por ds/rhoeff");
  odosenuno1 = item(wmvssigmas1, "odosenuno1", "Todos en uno");
  Eswsvssm1 = item(raiz, "Eswsvssm1", "Esw/s vs sm");
  Eswsvssm2 = item(Eswsvssm1, "Eswsvssm2", "Esw/s vs sm");
  SepAproxMinvsSepMedMin1 = item(Eswsvssm1, "SepAproxMinvsSepMedMin1", "SepAproxMin vs SepMedMin");
  SepAproxvsSepAProxMin1 = item(Eswsvssm1, "SepAproxvsSepAProxMin1", "SepAprox vs. SepAProxMin");
  wvswmax1 = item(raiz, "wvswmax1", "w vs wmax");
  Eswsvsfcm1 = item(raiz, "Eswsvsfcm1", "Esw/s vs fcm");
  Eswsvsh1 = item(raiz, "Eswsvsh1", "Esw/s vs h-x");
  Eswsvsfacr10ds1 = item(raiz, "Eswsvsfacr10ds1", "Esw/s vs f(acr)+10ds");
  AceffMC78vsAceffBigaj1 = item(raiz, "AceffMC78vsAceffBigaj1", "Aceff MC78 vs Ac,eff Bigaj");
  AceffEC2vsAceff1 = item(raiz, "AceffEC2vsAceff1", "Ac,eff EC2 vs Ac,eff Bigaj");
  EswSigmaSvsAceff1 = item(raiz, "EswSigmaSvsAceff1", "Esw/SigmaS vs. Ac,eff");
  EsWSigmaSvsAceff2 = item(EswSigmaSvsAceff1, "EsWSigmaSvsAceff2", "EsW/SigmaS vs. Ac,eff");
  EsWSigmaSTSvsAceff1 = item(EswSigmaSvsAceff1, "EsWSigmaSTSvsAceff1", "EsW/SigmaS/TS vs. Ac,eff");
  dsbAsk1 = item(raiz, "dsbAsk1", "ds/rho,eff/c");
  eS1 = item(raiz, "eS1", "Esw/SigmaS/TS vs  SigmaS");
  smSigmaSEsTSvsw1 = item(raiz, "smSigmaSEsTSvsw1", "sm *SigmaS/Es*TS vs w");
  smSigmaSEsTSw1 = item(smSigmaSEsTSvsw1, "smSigmaSEsTSw1", "sm*SigmaS/Es*TS-w");
  vswm1 = item(smSigmaSEsTSw1, "vswm1", "vs. wm");
  vsds1 = item(smSigmaSEsTSw1, "vsds1", "vs. ds");
  vsc1 = item(smSigmaSEsTSw1, "vsc1", "vs. c");
  vsdsrhoeff1 = item(smSigmaSEsTSw1, "vsdsrhoeff1", "vs. ds/rho,eff");
  vssm1 = item(smSigmaSEsTSw1, "vssm1", "vs. sm");
  vsfcm1 = item(smSigmaSEsTSw1, "vsfcm1", "vs. fcm");
  vssigmaS1 = item(smSigmaSEsTSw1, "vssigmaS1", "vs. sigmaS");
  smSigmaSEsTSww1 = item(smSigmaSEsTSvsw1, "smSigmaSEsTSww1", "(sm*SigmaS/Es*TS-w)/w");
  // Both a command and the parent of the two entries below it: it has its own row in the handler
  // table as well as a submenu.
  ExpTSwSigmaSEsSmeadured1 =
      item(smSigmaSEsTSvsw1, "ExpTSwSigmaSEsSmeadured1", "Exp. TS=w/SigmaS*Es/Smeasured");
  ExpTSvssigmasrsigmas1 =
      item(ExpTSwSigmaSEsSmeadured1, "ExpTSvssigmasrsigmas1", "Exp TS vs sigmasr/sigmas");
  ExpTSvssigmasrsigmas21 =
      item(ExpTSwSigmaSEsSmeadured1, "ExpTSvssigmasrsigmas21", "Exp TS vs (sigmasr/sigmas)^2");
  Estadistica1 = item(raiz, "Estadistica1", "Estadística");
  wm1 = item(Estadistica1, "wm1", "wm");
  EswmSigmaSTS1 = item(Estadistica1, "EswmSigmaSTS1", "Es*wm/SigmaS/TS");
  c1 = item(Estadistica1, "c1", "c");
  firhoeff1 = item(Estadistica1, "firhoeff1", "fi/rho,eff");
  Modelos1 = item(raiz, "Modelos1", "Modelos");
  Modelossm1 = item(Modelos1, "Modelossm1", "Modelos sm");
  MC901 = item(Modelossm1, "MC901", "MC90");
  EN19921 = item(Modelossm1, "EN19921", "EN 1992");
  BS81101 = item(Modelossm1, "BS81101", "BS8110");
  MC781 = item(Modelossm1, "MC781", "MC78");
  FroschACI1 = item(Modelossm1, "FroschACI1", "Frosch (ACI-99)");
  MeanSpacing1 = item(Modelossm1, "MeanSpacing1", "Mean Spacing");
  N1aPropuesta1 = item(Modelossm1, "N1aPropuesta1", "1a_Propuesta");
  Windisch0920081 = item(Modelossm1, "Windisch0920081", "Windisch 09.2008");
  N2daPropuesta1 = item(Modelossm1, "N2daPropuesta1", "2da_Propuesta");
  ModelossmMedida1 = item(Modelos1, "ModelossmMedida1", "Modelos sm Medida");
  Modeloswm1 = item(Modelos1, "Modeloswm1", "Modelos wm");
  MC902 = item(Modeloswm1, "MC902", "MC90");
  EN19922 = item(Modeloswm1, "EN19922", "EN1992");
  BS81001 = item(Modeloswm1, "BS81001", "BS8100");
  EHE981 = item(Modeloswm1, "EHE981", "EHE-98");
  Frosch1 = item(Modeloswm1, "Frosch1", "Frosch (ACI-99)");
  MeanValueSpacing1 = item(Modeloswm1, "MeanValueSpacing1", "MeanValue-Spacing");
  N1aPropuesta2 = item(Modeloswm1, "N1aPropuesta2", "1a_Propuesta");
  Windisch0920082 = item(Modeloswm1, "Windisch0920082", "Windisch 09.2008");
  N2daPropuesta2 = item(Modeloswm1, "N2daPropuesta2", "2da_Propuesta");
  wmvsc1 = item(Modelos1, "wmvsc1", "wm vs c");
  MC904 = item(wmvsc1, "MC904", "MC90");
  EC22 = item(wmvsc1, "EC22", "EN1992");
  Windisch1 = item(wmvsc1, "Windisch1", "Windisch");
  AdjWindisch1 = item(wmvsc1, "AdjWindisch1", "Adj. Windisch");
  Difwmvsc1 = item(Modelos1, "Difwmvsc1", "Dif wm vs c");
  MC903 = item(Difwmvsc1, "MC903", "MC90");
  EN19923 = item(Difwmvsc1, "EN19923", "EN1992");
  Windisch2 = item(Difwmvsc1, "Windisch2", "Windisch");

  // Menu handlers.
  const std::pair<ui::MenuItem*, void (TDBFDataSelect::*)()> manejadores[] = {
      {Eswsvsc1, &TDBFDataSelect::Eswsvsc1Click},
      {smvsc1, &TDBFDataSelect::smvsc1Click},
      {Eswsvsc21, &TDBFDataSelect::Eswsvsc21Click},
      {Eswsindivvsc1, &TDBFDataSelect::Eswsindivvsc1Click},
      {Sege1, &TDBFDataSelect::Sege1Click},
      {T1, &TDBFDataSelect::T1Click},
      {smvsfirhoeff1, &TDBFDataSelect::smvsfirhoeff1Click},
      {smvsfi57rho371, &TDBFDataSelect::smvsfi57rho371Click},
      {smvsfi1, &TDBFDataSelect::smvsfi1Click},
      {c051, &TDBFDataSelect::c051Click},
      {ModeloEckfeldl1, &TDBFDataSelect::ModeloEckfeldl1Click},
      {odosenunocmasfirho1, &TDBFDataSelect::odosenunocmasfirho1Click},
      {Dibujasmvsacr1, &TDBFDataSelect::Dibujasmvsacr1Click},
      {smvsfacr1, &TDBFDataSelect::smvsfacr1Click},
      {EswsTSvsSepBarras1, &TDBFDataSelect::EswsTSvsSepBarras1Click},
      {smvsSepBarras2, &TDBFDataSelect::smvsSepBarras2Click},
      {odosenuno2, &TDBFDataSelect::odosenuno2Click},
      {odossmrhoeff1, &TDBFDataSelect::odossmrhoeff1Click},
      {odossmvsAs1, &TDBFDataSelect::odossmvsAs1Click},
      {Segmentadoporc1, &TDBFDataSelect::Segmentadoporc1Click},
      {Segmentadopordsrhoeff1, &TDBFDataSelect::Segmentadopordsrhoeff1Click},
      {odosenuno1, &TDBFDataSelect::odosenuno1Click},
      {Eswsvssm2, &TDBFDataSelect::Eswsvssm2Click},
      {SepAproxMinvsSepMedMin1, &TDBFDataSelect::SepAproxMinvsSepMedMin1Click},
      {SepAproxvsSepAProxMin1, &TDBFDataSelect::SepAproxvsSepAProxMin1Click},
      {wvswmax1, &TDBFDataSelect::wvswmax1Click},
      {Eswsvsfcm1, &TDBFDataSelect::Eswsvsfcm1Click},
      {Eswsvsh1, &TDBFDataSelect::Eswsvsh1Click},
      {Eswsvsfacr10ds1, &TDBFDataSelect::Eswsvsfacr10ds1Click},
      {AceffMC78vsAceffBigaj1, &TDBFDataSelect::AceffMC78vsAceffBigaj1Click},
      {AceffEC2vsAceff1, &TDBFDataSelect::AceffEC2vsAceff1Click},
      {EswSigmaSvsAceff1, &TDBFDataSelect::EswSigmaSvsAceff1Click},
      {EsWSigmaSvsAceff2, &TDBFDataSelect::EsWSigmaSvsAceff2Click},
      {EsWSigmaSTSvsAceff1, &TDBFDataSelect::EsWSigmaSTSvsAceff1Click},
      {dsbAsk1, &TDBFDataSelect::dsbAsk1Click},
      {eS1, &TDBFDataSelect::eS1Click},
      {vswm1, &TDBFDataSelect::vswm1Click},
      {vsds1, &TDBFDataSelect::vsds1Click},
      {vsc1, &TDBFDataSelect::vsc1Click},
      {vsdsrhoeff1, &TDBFDataSelect::vsdsrhoeff1Click},
      {vssm1, &TDBFDataSelect::vssm1Click},
      {vsfcm1, &TDBFDataSelect::vsfcm1Click},
      {vssigmaS1, &TDBFDataSelect::vssigmaS1Click},
      {ExpTSwSigmaSEsSmeadured1, &TDBFDataSelect::ExpTSwSigmaSEsSmeadured1Click},
      {ExpTSvssigmasrsigmas1, &TDBFDataSelect::ExpTSvssigmasrsigmas1Click},
      {ExpTSvssigmasrsigmas21, &TDBFDataSelect::ExpTSvssigmasrsigmas21Click},
      {wm1, &TDBFDataSelect::wm1Click},
      {EswmSigmaSTS1, &TDBFDataSelect::EswmSigmaSTS1Click},
      {c1, &TDBFDataSelect::c1Click},
      {firhoeff1, &TDBFDataSelect::firhoeff1Click},
      {MC901, &TDBFDataSelect::MC901Click},
      {EN19921, &TDBFDataSelect::EN19921Click},
      {BS81101, &TDBFDataSelect::BS81101Click},
      {MC781, &TDBFDataSelect::MC781Click},
      {FroschACI1, &TDBFDataSelect::FroschACI1Click},
      {MeanSpacing1, &TDBFDataSelect::MeanSpacing1Click},
      {N1aPropuesta1, &TDBFDataSelect::N1aPropuesta1Click},
      {Windisch0920081, &TDBFDataSelect::Windisch0920081Click},
      {N2daPropuesta1, &TDBFDataSelect::N2daPropuesta1Click},
      {MC902, &TDBFDataSelect::MC902Click},
      {EN19922, &TDBFDataSelect::EN19922Click},
      {BS81001, &TDBFDataSelect::BS81001Click},
      {EHE981, &TDBFDataSelect::EHE981Click},
      {Frosch1, &TDBFDataSelect::Frosch1Click},
      {MeanValueSpacing1, &TDBFDataSelect::MeanValueSpacing1Click},
      {N1aPropuesta2, &TDBFDataSelect::N1aPropuesta2Click},
      {Windisch0920082, &TDBFDataSelect::Windisch0920082Click},
      {N2daPropuesta2, &TDBFDataSelect::N2daPropuesta2Click},
      {MC904, &TDBFDataSelect::MC904Click},
      {EC22, &TDBFDataSelect::EC22Click},
      {Windisch1, &TDBFDataSelect::Windisch1Click},
      {AdjWindisch1, &TDBFDataSelect::AdjWindisch1Click},
      {MC903, &TDBFDataSelect::MC903Click},
      {EN19923, &TDBFDataSelect::EN19923Click},
      {Windisch2, &TDBFDataSelect::Windisch2Click},
  };
  // Each chart command leaves in the chart (and its legend) only the series it filled.
  for (const auto& [it, manejador] : manejadores) {
    // The member pointer is copied into the lambda because the table is local to the constructor
    // and is gone by the time of a click. ChartDBF1 is still to be created at this point, which
    // does no harm since it is read through this when the command runs.
    it->OnClick = [this, m = manejador] {
      (this->*m)();
      // Runs after the command, once the series hold their points; beforehand it would judge them
      // by the contents left by the previous chart.
      muestra_solo_series_con_datos(*ChartDBF1);
    };
  }

  // Pop-up menus.
  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  ConfigurarImpresora1 = PopupMenu1->Items.Add("ConfigurarImpresora1", "Configurar Impresora");
  Imprimir1 = PopupMenu1->Items.Add("Imprimir1", "Imprimir");
  CopiaPortaPapelesDBF1 = PopupMenu1->Items.Add("CopiaPortaPapelesDBF1", "Copia a Portapapeles");
  GrabarMetaFile1 = PopupMenu1->Items.Add("GrabarMetaFile1", "GrabarMetaFile");
  CopiaPortaPapelesDBF1->OnClick = [this] { CopiaPortaPapelesDBF1Click(); };
  PopupMenu2 = crea_componente<ui::PopupMenu>("PopupMenu2");
  CopiaralPortapapeles1 = PopupMenu2->Items.Add("CopiaralPortapapeles1", "Copiar al Portapapeles");
  CopiaralPortapapeles1->OnClick = [this] { CopiaralPortapapeles1Click(); };

  // Pages.
  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 0, 0, 992, 670);
  // Takes PageControl1 both as parent and as page owner, so it can be called only after that
  // control has been created.
  auto pagina = [this](const char* nombre, const char* titulo) {
    ui::TabSheet* p = crea<ui::TabSheet>(nombre, PageControl1, 0, 0, 984, 642);
    p->Caption = titulo;
    p->SetPageControl(PageControl1);
    return p;
  };
  TabSheet1 = pagina("TabSheet1", "Selección Datos");
  TabSheet2 = pagina("TabSheet2", "Gráficos");
  TabSheet3 = pagina("TabSheet3", "Valores Numéricos");
  TabSheet4 = pagina("TabSheet4", "Datos de un Ensayo");
  TabSheet5 = pagina("TabSheet5", "Ajusta Modelo");
  PageControl1->SetActivePageIndex(0);

  // Page 1.
  ListBox1 = crea<ui::ListBox>("ListBox1", TabSheet1, 8, 8, 420, 300);
  ListBox1->MultiSelect = true;
  ListBox2 = crea<ui::ListBox>("ListBox2", TabSheet1, 480, 8, 420, 300);
  ListBox2->MultiSelect = true;
  SpeedButton1 = crea<ui::SpeedButton>("SpeedButton1", TabSheet1, 440, 100, 30, 30);
  SpeedButton1->Caption = ">";
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2 = crea<ui::SpeedButton>("SpeedButton2", TabSheet1, 440, 140, 30, 30);
  SpeedButton2->Caption = "<";
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  Button1 = crea<ui::Button>("Button1", TabSheet1, 8, 316, 160, 25);
  Button1->Caption = "Preselecciona Ensayos";
  Button1->OnClick = [this] { Button1Click(); };
  Button2 = crea<ui::Button>("Button2", TabSheet1, 176, 316, 160, 25);
  Button2->Caption = "Selecciona Todo";
  Button2->OnClick = [this] { Button2Click(); };
  CheckListBox1 = crea<ui::CheckListBox>("CheckListBox1", TabSheet1, 8, 350, 460, 280);
  // Added in array order, so that the index of a box equals its Criterio value.
  for (const char* texto : kTextosCriterios) CheckListBox1->Items.Add(texto);
  // The limits' names are long: the key column takes what the values leave.
  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", TabSheet1, 480, 350, 496, 280);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Magnitud", "Valor Límite"};
  ValueListEditor1->ColWidths = {390, 100};
  for (const char* fila : kLimites) ValueListEditor1->Strings.Add(fila);

  // Page 2.
  ChartDBF1 = crea<ui::Chart>("ChartDBF1", TabSheet2, 0, 0, 984, 642);
  ChartDBF1->Align = ui::Alineacion::alClient;
  ChartDBF1->BackColor = ui::clWhite;
  ChartDBF1->View3D = false;
  ChartDBF1->Legend.Visible = true;
  ChartDBF1->Foot.Text.Clear();
  ChartDBF1->Foot.Text.Add("Pie de Figura");
  ChartDBF1->PopupMenuControl = PopupMenu1;
  // Addresses of the member pointers, so the loop can assign the members themselves. The count in
  // the loop must follow the length of this array.
  ui::Serie** series[] = {&Series1,  &Series2,  &Series3,  &Series4,  &Series5,  &Series6,
                          &Series7,  &Series8,  &Series9,  &Series10, &Series11, &Series12,
                          &Series13, &Series14, &Series15, &Series16, &Series17, &Series18,
                          &Series19, &Series20, &Series21, &Series22};
  for (int i = 0; i < 22; ++i) {
    // Indices start at 0 and names at 1: indices 9 to 20 are Series10 to Series21, drawn as points
    // with visible markers. Series1 to Series9 and Series22 are lines.
    const bool puntos = i >= 9 && i <= 20;
    *series[i] = ChartDBF1->AddSeries(puntos ? ui::TipoSerie::Puntos : ui::TipoSerie::Linea,
                                      "Series" + std::to_string(i + 1));
    if (puntos) (*series[i])->Pointer.Visible = true;
  }

  // Page 3.
  Label1 = crea<ui::Label>("Label1", TabSheet3, 8, 8, 968, 16);  // a whole path fits
  Label1->Caption = "Archivo:";
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", TabSheet3, 8, 28, 968, 606);

  // Page 4.
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", TabSheet4, 8, 8, 600, 22);
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  RichEdit2 = crea<ui::RichEdit>("RichEdit2", TabSheet4, 8, 36, 968, 598);

  // Page 5.
  auto rejilla_ajuste = [this](const char* nombre, ui::Control* padre) {
    auto* v = crea<ui::ValueListEditor>(nombre, padre, 4, 20, 290, 270);
    v->TitleCaptions = ui::Cadenas{"Coeficiente", "Valor"};
    // All three grids start with the same coefficients. Only the one in the "Ajuste Propuesto"
    // panel, ValueListEditor2, is read by entradas_tablas.
    for (const char* fila : kTextosFilasAjuste) v->Strings.Add(fila);
    return v;
  };
  ToolBar1 = crea<ui::ToolBar>("ToolBar1", TabSheet5, 0, 0, 984, 26);
  ToolBar1->ShowCaptions = true;
  ToolButton1 = crea<ui::ToolButton>("ToolButton1", ToolBar1, 0, 0, 40, 22);
  ToolButton1->Caption = "sm";
  ToolButton1->Hint = "Ajuste por Mínimos Cuadrados";
  ToolButton1->ShowHint = true;
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton2 = crea<ui::ToolButton>("ToolButton2", ToolBar1, 40, 0, 40, 22);
  ToolButton2->Caption = "ERR";
  ToolButton2->Visible = false;
  ToolButton2->OnClick = [this] { ToolButton2Click(); };
  ToolButton3 = crea<ui::ToolButton>("ToolButton3", ToolBar1, 80, 0, 40, 22);
  ToolButton3->Caption = "BAT";
  ToolButton3->OnClick = [this] { ToolButton3Click(); };

  Panel1 = crea<ui::Panel>("Panel1", TabSheet5, 4, 30, 300, 300);
  Panel1->Caption = "Ajuste Propuesto";
  ValueListEditor2 = rejilla_ajuste("ValueListEditor2", Panel1);
  Panel2 = crea<ui::Panel>("Panel2", TabSheet5, 310, 30, 300, 300);
  Panel2->Caption = "Pdte Corregida";
  ValueListEditor3 = rejilla_ajuste("ValueListEditor3", Panel2);
  Panel3 = crea<ui::Panel>("Panel3", TabSheet5, 616, 30, 300, 300);
  Panel3->Caption = "Ajuste Min. Cuad. Bruto";
  ValueListEditor4 = rejilla_ajuste("ValueListEditor4", Panel3);
  ValueListEditor5 = crea<ui::ValueListEditor>("ValueListEditor5", TabSheet5, 4, 336, 300, 170);
  ValueListEditor5->TitleCaptions = ui::Cadenas{"Errores wm", "Valor"};
  for (const char* fila : {"m =", "y0 [mm] =", "R^2 =", "Error Medio [mm]=",
                           "Desv. Tip Error [mm] =", "Error Medio Cuad. [mm] ="}) {
    ValueListEditor5->Strings.Add(fila);
  }
  ValueListEditor5->PopupMenuControl = PopupMenu2;

  CheckBox1 = crea<ui::CheckBox>("CheckBox1", TabSheet5, 310, 336, 200, 18);
  CheckBox1->Caption = "Separación Medida";
  CheckListBox2 = crea<ui::CheckListBox>("CheckListBox2", TabSheet5, 310, 360, 200, 100);
  for (const char* termino :
       {"Recubrimiento c", "Sepración entre barras s", "fi/rho", "Coef. indep.", "fi"}) {
    CheckListBox2->Items.Add(termino);
  }
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", TabSheet5, 310, 486, 400, 22);
  LabeledEdit1->EditLabel.Caption = "BAT Calc - Definición de Ensayos";
  // Initial groups, written as first-last ranges separated by semicolons. The ranges are not
  // continuous: 121 falls in none of them.
  LabeledEdit1->Text = "1-30;31-85;86-100;101-120;122-173;174-187;188-305;306-318";
  CheckBox2 = crea<ui::CheckBox>("CheckBox2", TabSheet5, 616, 336, 260, 18);
  CheckBox2->Caption = "Modelo2 Strain Gradient";
  CheckBox3 = crea<ui::CheckBox>("CheckBox3", TabSheet5, 616, 358, 260, 18);
  CheckBox3->Caption = "Modelo3 Strain Gradient on c only";
  CheckBox4 = crea<ui::CheckBox>("CheckBox4", TabSheet5, 616, 380, 260, 18);
  CheckBox4->Caption = "Modelo Diferente F/T";
  // Starts checked, so diferente_ft is true until the user clears the box.
  CheckBox4->Checked = true;
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", TabSheet5, 616, 404, 200, 70);
  RadioGroup1->Caption = "Modelo a Ajustar";
  RadioGroup1->Items.Add("Modelo 1");
  RadioGroup1->Items.Add("Modelo 2");
  // The index counts from 0, so this selects "Modelo 2".
  RadioGroup1->ItemIndex = 1;

  OnActivate = [this] { FormActivate(); };
}

// Collects the state of the window at the moment of the call. Numbers, marks and test names are
// copied, so later edits do not reach them, but the three callbacks hold this and act on the live
// window: the result must not be used after the window is destroyed.
EntradasTablas TDBFDataSelect::entradas_tablas() {
  EntradasTablas e;
  // The typed numbers are read here, each refused naming its row, and handed on as the numbers
  // they read.
  for (int i = 0; i < 5; ++i)
    e.ajuste_propuesto[i] =
        formatea_general(ui::lee_fila_lista(*ValueListEditor2, i + 1, ui::Admite::cualquiera()));
  e.separacion_medida = CheckBox1->Checked;
  const double tension_minima =
      ui::lee_fila_lista(*ValueListEditor1, 1, ui::Admite::no_negativo());
  const double tension_maxima =
      ui::lee_fila_lista(*ValueListEditor1, 2, ui::Admite::no_negativo());
  // Checked before either limit is stored, for an inverted window such as 500 to 100 would let no
  // step through.
  exige_orden(*ValueListEditor1, 1, tension_minima, 2, tension_maxima);
  e.tension_minima = formatea_general(tension_minima);
  e.tension_maxima = formatea_general(tension_maxima);
  e.gradiente = CheckBox2->Checked;
  e.gradiente_recubrimiento = CheckBox3->Checked;
  e.diferente_ft = CheckBox4->Checked;
  // The chosen tests are those of the right list, whether highlighted or not; highlights serve
  // only for moving items.
  e.ensayos.assign(ListBox2->Items.begin(), ListBox2->Items.end());
  e.muestra_graficos = [this] { PageControl1->SetActivePage(TabSheet2); };
  e.ajusta_fuentes_grafico = [this](int titulo, int ejes, int leyenda, int pie) {
    // These four locals fill the last arguments of the call and are discarded when it returns.
    int t = 0, x = 0, l = 0, p = 0;
    ajusta_fuentes_grafico(ChartDBF1, titulo, ejes, leyenda, pie, t, x, l, p);
  };
  e.borra_pie_grafico = [this] { ChartDBF1->Foot.Text.Clear(); };
  return e;
}

// ------------------------------------------------------------------------------------------------
// Page "Selección Datos"

void TDBFDataSelect::Button1Click() {
  // The limits first, each refused naming its row before the lists change.
  bool marcado[kCriterios];
  // The marks are copied once, so that reading the limits and filtering the tests work from the
  // same set of criteria.
  for (int i = 0; i < kCriterios; ++i) marcado[i] = criterio_marcado(*CheckListBox1, i);
  Limites lim;
  ui::ValueListEditor& v = *ValueListEditor1;
  const ui::Admite no_negativo = ui::Admite::no_negativo();
  // A limit is read only if its box is checked, so a bad value in the row of an unchecked
  // criterion does not stop the preselection.
  if (marcado[kRecubrimientoMinimo])
    lim.recubrimiento_minimo = ui::lee_fila_lista(v, 5, no_negativo);
  if (marcado[kRecubrimientoMaximo])
    lim.recubrimiento_maximo = ui::lee_fila_lista(v, 6, no_negativo);
  // The order is checked only when both limits are in use. With the maximum unchecked it would
  // still be 0, and a valid minimum of 30 would be refused as greater than it.
  if (marcado[kRecubrimientoMinimo] && marcado[kRecubrimientoMaximo])
    exige_orden(v, 5, lim.recubrimiento_minimo, 6, lim.recubrimiento_maximo);
  if (marcado[kFiRhoMinimo]) lim.fi_rho_minimo = ui::lee_fila_lista(v, 7, no_negativo);
  if (marcado[kFiRhoMaximo]) lim.fi_rho_maximo = ui::lee_fila_lista(v, 8, no_negativo);
  if (marcado[kFiRhoMinimo] && marcado[kFiRhoMaximo])
    exige_orden(v, 7, lim.fi_rho_minimo, 8, lim.fi_rho_maximo);
  if (marcado[kCuantiaMinima]) lim.cuantia_minima = ui::lee_fila_lista(v, 9, no_negativo);
  if (marcado[kDiscrepanciaSeparacion])
    lim.discrepancia_maxima = ui::lee_fila_lista(v, 10, no_negativo);
  // Reads the stress limits and the five proposed coefficients whatever boxes are checked, so a
  // bad value there is refused too. It stays ahead of the clearing below so that a refusal leaves
  // the lists as they were.
  const EntradasTablas e = entradas_tablas();

  ListBox1->Clear();
  // A new preselection starts from the whole database and discards the tests already moved to the
  // right.
  ListBox2->Clear();
  ComboBox1->Clear();
  // Fills the left list and the combo box of the single-test page together. The filter below
  // deletes from the left list only, so the combo box keeps the tests that are dropped.
  llena_lista_ensayos(ListBox1->Items, ComboBox1->Items);
  ajusta_seleccion(*ListBox1);

  TArchivoTexto armadura;
  if (marcado[kArmaduraMinima]) crea_tabla_armadura_minima(armadura);

  TEnsayoCrack t;
  // Going backwards, deleting item i does not move the items still to be visited. As a
  // consequence, the minimum reinforcement table is written from the last test to the first.
  for (int i = ListBox1->Items.Count() - 1; i >= 0; --i) {
    t.NumeroEnsayo = numero_ensayo_item(ListBox1->Items[i]);
    // The same object is loaded again for each test, so nothing from one test may be needed after
    // the next is read.
    lee_ensayo_fisuracion(t, CarpetaBaseDatos);
    bool queda = true;
    // The larger of the two covers decides, whatever their signs: 25 and -35 count as 35.
    const double c = std::max(std::abs(t.cInf), std::abs(t.cLat));
    // The cover limits themselves are excluded: with 30 and 40, a cover of exactly 30 or 40 is
    // dropped. The limits on ratio, fi/rho and discrepancy below keep a test that equals them.
    if (marcado[kRecubrimientoMaximo] && c >= lim.recubrimiento_maximo) queda = false;
    if (marcado[kRecubrimientoMinimo] && c <= lim.recubrimiento_minimo) queda = false;
    if (marcado[kCuantiaMinima] && cuantia_porcentaje(t) < lim.cuantia_minima) queda = false;
    if (marcado[kFiRhoMinimo] || marcado[kFiRhoMaximo]) {
      const double rho = CuantiaEficazEC2(t).cuantia;
      // A bar of 16 with an effective ratio of 0.04 gives 400, inside the initial 350 to 525. A
      // zero ratio gives 0 instead of a division by zero, which fails a positive minimum but
      // passes the maximum.
      const double fi_rho = rho != 0.0 ? t.fi / rho : 0.0;
      if (marcado[kFiRhoMinimo] && fi_rho < lim.fi_rho_minimo) queda = false;
      if (marcado[kFiRhoMaximo] && fi_rho > lim.fi_rho_maximo) queda = false;
    }
    // The mark is tested first, so the pass over the load steps is made only when this criterion
    // is checked. A test without measured spacings gives 0 and stays.
    if (marcado[kDiscrepanciaSeparacion] &&
        discrepancia_separacion(t, e) > lim.discrepancia_maxima) {
      queda = false;
    }
    // Does not look at queda, so the function is called for every test while the box is checked,
    // including those another criterion has already dropped. Adding a shortcut on queda would
    // leave tests out of the table.
    if (marcado[kArmaduraMinima] && !escribe_armadura_minima(armadura, t)) queda = false;
    // Section, loading and bar surface must all be admitted. The letters T and C stand for
    // different things in different tables, so each field needs its own.
    if (!admitido(t.TipoSeccion, {{'R', kRectangulares}, {'T', kSeccionT}, {'C', kCirculares}},
                  marcado) ||
        !admitido(t.TipoEnsayo, {{'F', kFlexion}, {'T', kTraccion}}, marcado) ||
        !admitido(t.Adherencia, {{'C', kCorrugadas}, {'L', kLisas}}, marcado)) {
      queda = false;
    }
    if (!queda) ListBox1->Items.Delete(i);
  }
  // Deleting items does not by itself guarantee matching flags; this sets one cleared flag per
  // remaining test.
  ListBox1->Selected.assign(ListBox1->Items.Count(), false);
  // The table is opened only when its criterion is checked, hence the check before closing.
  if (armadura.abierto()) armadura.cierra();
}

void TDBFDataSelect::Button2Click() {
  // The name is joined without a separator, so CarpetaBaseDatos has to end in one for the folder
  // to be created inside it.
  crea_carpeta(CarpetaBaseDatos + "Analisis");
  resultado_es();
  TArchivoTexto f;
  crea_archivo(f, CarpetaBaseDatos + "Analisis\\Seleccionados.TST");
  // The folder's creation is not checked above; a failure shows up here as a file that did not
  // open. Throwing before the highlights change leaves the list as it was.
  if (!f.abierto()) throw Detencion();
  // Highlights the candidates without moving them: the ">" button still has to be pressed to
  // choose them. The file receives the same items, one per line, in list order.
  ListBox1->Selected.assign(ListBox1->Items.Count(), true);
  for (const std::string& item : ListBox1->Items) f.escribe_linea(item);
  f.cierra();
}

// Only switches series off. A series hidden here because it was empty stays hidden when it is
// filled again, until something sets its Active back to true.
void muestra_solo_series_con_datos(ui::Chart& grafico) {
  for (int i = 0; i < grafico.SeriesCount(); ++i) {
    ui::Serie& s = *grafico.Series(i);
    if (s.Count() == 0) s.Active = false;
  }
}

// Both arrows share one routine with the lists exchanged, so moving a test back returns it to its
// sorted place rather than to the end.
void TDBFDataSelect::SpeedButton1Click() { mueve_seleccionados(*ListBox1, *ListBox2); }

void TDBFDataSelect::SpeedButton2Click() { mueve_seleccionados(*ListBox2, *ListBox1); }

// ------------------------------------------------------------------------------------------------
// About box

TAboutF::TAboutF() {
  Name = "AboutF";
  Caption = "About";
  BorderStyle = ui::BordeVentana::bsDialog;
  SetBounds(0, 0, 320, 240);
  Image1 = crea<ui::Image>("Image1", nullptr, 16, 16, 280, 140);
  // Despite its name this is a Label, placed under the image, which ends at 156 while the text
  // starts at 170.
  StaticText1 = crea<ui::Label>("StaticText1", nullptr, 16, 170, 280, 18);
  StaticText1->OnClick = [this] { StaticText1Click(); };
}

void TAboutF::StaticText1Click() {}

}  // namespace cracks
