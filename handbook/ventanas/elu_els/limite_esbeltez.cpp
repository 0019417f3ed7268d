// The slenderness limit page of "ELS": its controls, the menu entry and the scheme group, the
// creep coefficients and shrinkage strain of the concrete, the curvature table read from the
// strain-plane files of the non-linear analysis, the long-term curvatures and the lines of imposed
// curvature of the second model. The span search itself is in busqueda_limite_esbeltez.cpp.

#include "handbook/ventanas/elu_els/limite_esbeltez.hpp"

#include <string>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "section/hormigon.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace app {

namespace {

// A value of a result line that cannot be read.
constexpr double kValorIlegible = -10000.0;

// The temperatures [ºC] the creep formulas take.
constexpr double kTemperaturaMinimaLimEsb = -50.0, kTemperaturaMaximaLimEsb = 100.0;

// Both cases pass, so the caller runs the accepted letter through mayuscula before it reaches the
// concrete.
bool es_clase_cemento(char c) {
  return c == 'N' || c == 'R' || c == 'S' || c == 'n' || c == 'r' || c == 's';
}

char mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Dataset filter that picks out the record of one bar and section. The names in it have to be
// those of the first two fields of the curvature table; both numbers count from 1.
std::string filtro_seccion(int barra, int seccion) {
  return "Barra=" + entero_a_texto(barra) + " and Seccion=" + entero_a_texto(seccion);
}

// The number in `texto`, or `defecto` when it does not read as one (the result files' lines).
double real_o(const std::string& texto, double defecto) {
  // A failed read is told by the flag and not by the value, so a legitimate 0 in the text is kept
  // and not replaced by the default.
  double v = 0.0;
  bool ok = false;
  lee_real_flag(texto, v, ok);
  return ok ? v : defecto;
}

}  // namespace

// A number the page wrote itself (point as separator) or the user typed (the locale's): a text
// that is neither ends the request with the platform's conversion error.
double real_escrito(const std::string& texto) {
  double v = 0.0;
  // The point form is tried first, so "1.234" reads as 1.234 even where the locale uses the point
  // to group thousands. Only a text that fails here is handed on, untrimmed, to the locale's
  // conversion.
  if (convierte_real(recorta(texto), v)) return v;
  return convierte_real_sistema(texto);
}

// ------------------------------------------------------------------------------------------------
// Design

void TGOLTF1::DisenaLimiteEsbeltez() {
  ui::TabSheet* hoja = TabSheetELS3;

  // The tool bar along the top: creep and shrinkage, then the search.
  ToolBar12 = crea_barra_titulada(*this, "ToolBar12", hoja, 0, hoja->Width);
  crea_botones_barra(
      *this, *ToolBar12,
      {{&ToolButton86, "ToolButton86", "fi, eps_cs", 80, "Coeficientes de fluencia y retracción"},
       {&ToolButtonLimEsb1, "ToolButtonLimEsb1", "L/d", 60, "Cálculo del límite de esbeltez"}});
  ToolButton86->OnClick = [this] { ToolButton86Click(); };
  ToolButtonLimEsb1->OnClick = [this] { ToolButtonLimEsb1Click(); };
  const int y0 = ALTO_BARRA + 8;

  ValueListEditorLimEsb1 =
      crea<ui::ValueListEditor>("ValueListEditorLimEsb1", hoja, 8, y0, 220, 200);
  ValueListEditorLimEsb1->TitleCaptions = ui::Cadenas{"Dato", "Valor"};
  // Each string is a "name=value" pair that the editor splits into its two columns; the text
  // before the sign is the row's name.
  for (const char* fila : {"L/d=250", "rho=0.005", "G1/Qtot=0.45", "G2/Qtot=0.30", "nBarrasVano=20",
                           "GammaG=1.35", "GammaQ=1.50", "Psi2=0.30", "fck=30"})
    ValueListEditorLimEsb1->Strings.Add(fila);
  ValueListEditorLimEsb1->ColWidths = {110, 106};

  RadioGroupLimEsb1 = crea_con_titulo<ui::RadioGroup>(*this, "RadioGroupLimEsb1", hoja, 236, y0,
                                                      200, 90, "Esquema Estructural");
  for (const char* item : {"Vano biapoyado", "Viga de dos vanos iguales", "Viga de 3 vanos"})
    RadioGroupLimEsb1->Items.Add(item);
  // The initial choice is made before the handler is attached, which is why the L2/L1 edit is
  // disabled by hand below.
  RadioGroupLimEsb1->ItemIndex = 0;
  RadioGroupLimEsb1->OnClick = [this] { RadioGroupLimEsb1Click(); };
  LabeledEditLimEsb1 =
      crea_edit_etiquetado(*this, "LabeledEditLimEsb1", 236, y0 + 112, 80, "L2/L1", "0.80", hoja);
  LabeledEditLimEsb1->Enabled = false;

  ValueListEditorLimEsb3 =
      crea<ui::ValueListEditor>("ValueListEditorLimEsb3", hoja, 236, y0 + 144, 200, 110);
  ValueListEditorLimEsb3->TitleCaptions = ui::Cadenas{"Parámetro", "Valor"};
  ValueListEditorLimEsb3->ColWidths = {110, 86};
  for (const char* fila : {"Numero Nudo=", "fi [mm]=", "fdif [mm]=", "ftot [mm]=", "L/f ="})
    ValueListEditorLimEsb3->Strings.Add(fila);

  ValueListEditorLimEsb2 =
      crea<ui::ValueListEditor>("ValueListEditorLimEsb2", hoja, 444, y0, 200, 110);
  ValueListEditorLimEsb2->TitleCaptions = ui::Cadenas{"Carga", "Tiempo"};
  ValueListEditorLimEsb2->ColWidths = {110, 86};
  // The order of these rows matters: lee_datos_fluencia_limesb reads them by position. The first
  // three are the loading ages behind the three creep coefficients, the fourth the age from which
  // drying shrinkage is counted.
  for (const char* fila : {"peso propio=10", "carga muerta=60", "sc_cuasip=365", "curado=3"})
    ValueListEditorLimEsb2->Strings.Add(fila);

  // The creep and shrinkage results of the button, then its humidity, temperature and cement.
  const struct {
    // Address of the form's own pointer, so that the loop below can store each new edit in its
    // member.
    ui::LabeledEdit** edit;
    const char* nombre;
    const char* etiqueta;
    const char* texto;
    int izquierda, fila;
  } edits[] = {{&LabeledEditEsb1, "LabeledEditEsb1", "fi(t,t_pp)", "2.5", 652, 0},
               {&LabeledEditEsb2, "LabeledEditEsb2", "fi(t,t_cm)", "2", 652, 1},
               {&LabeledEditEsb3, "LabeledEditEsb3", "fi(t,t_cm)", "1.5", 652, 2},
               {&LabeledEditEsb4, "LabeledEditEsb4", "eps_cs [nm/m]", "400", 652, 3},
               {&LabeledEditEsb5, "LabeledEditEsb5", "hr [%]", "70", 760, 0},
               {&LabeledEditEsb6, "LabeledEditEsb6", "T [ºC]", "20", 760, 1},
               {&LabeledEditesb7, "LabeledEditesb7", "Tipo Cemento", "N", 760, 2}};
  for (const auto& e : edits)
    *e.edit = crea_edit_etiquetado(*this, e.nombre, e.izquierda, y0 + 16 + 40 * e.fila, 90,
                                   e.etiqueta, e.texto, hoja);

  ClientDataSetLimEsb1 = crea_componente<ui::DataSet>("ClientDataSetLimEsb1");
  // The bar's number, then its section: 1 start, 2 middle, 3 end, as the results give them.
  ClientDataSetLimEsb1->FieldDefs.Add(kCamposCurvaturasLimEsb[0], ui::TipoCampo::ftInteger,
                                      ui::Admite::entero_desde(1));
  ClientDataSetLimEsb1->FieldDefs.Add(kCamposCurvaturasLimEsb[1], ui::TipoCampo::ftInteger,
                                      ui::Admite::entero_entre(1, 3));
  // Text fields 2 to 7 hold curvature and x in pairs for phases 1 to 3, fields 8 to 10 the creep
  // curvature of each phase, and field 11 the shrinkage curvature. The functions further down
  // address them by these numbers.
  for (int i = 2; i < 12; ++i)
    ClientDataSetLimEsb1->FieldDefs.Add(kCamposCurvaturasLimEsb[i], ui::TipoCampo::ftString, 20);
  ClientDataSetLimEsb1->CreateDataSet();
  // The editors above end at y0 + 254 (144 + 110), so the table starts 10 pixels below them; its
  // height does not drop under 150 even on a short page.
  const int arriba = y0 + 264;
  DBGridEsbLim1 = crea<ui::DBGrid>("DBGridEsbLim1", hoja, 0, arriba, hoja->Width,
                                   std::max(hoja->Height - arriba, 150));
  DBGridEsbLim1->Align = ui::Alineacion::alBottom;
  DBGridEsbLim1->EnlazaConjunto(ClientDataSetLimEsb1);

  LimEsbeltez1->OnClick = [this] { LimEsbeltez1Click(); };
}

// ------------------------------------------------------------------------------------------------
// Menu and scheme

void TGOLTF1::LimEsbeltez1Click() {
  MuestraPagina(*TabSheetELS1);
  // The tab is made visible before it is activated.
  TabSheetELS3->TabVisible = true;
  PageControlELS1->SetActivePage(TabSheetELS3);
}

void TGOLTF1::RadioGroupLimEsb1Click() {
  // Index 2 is the three-span beam, the one scheme for which the span ratio can be edited.
  LabeledEditLimEsb1->Enabled = RadioGroupLimEsb1->ItemIndex == 2;
}

// ------------------------------------------------------------------------------------------------
// Creep coefficients and shrinkage strain

DatosFluenciaLimEsb lee_datos_fluencia_limesb(TGOLTF1& v) {
  DatosFluenciaLimEsb d;
  // The three loading ages must be above zero, while the curing age may be 0. List rows count from
  // 1 and the array from 0.
  for (int i = 0; i < 4; ++i)
    d.edades[i] = ui::lee_fila_lista(
        *v.ValueListEditorLimEsb2, i + 1,
        i < 3 ? ui::Admite::positivo() : ui::Admite::no_negativo());
  const auto lee = [](ui::LabeledEdit& e, const ui::Admite& admite) {
    return ui::lee_campo(e, ui::nombre_campo(e.EditLabel.Caption), admite);
  };
  d.humedad = lee(*v.LabeledEditEsb5, ui::Admite::mayor_que(0.0, 100.0));
  d.temperatura = lee(*v.LabeledEditEsb6,
                      ui::Admite::entre(kTemperaturaMinimaLimEsb, kTemperaturaMaximaLimEsb));
  // Without the concrete combo box, fck keeps the default that the structure gives it.
  if (v.PropHormComboBoxEx1 != nullptr)
    d.fck = ui::lee_texto_campo(v.PropHormComboBoxEx1->Text,
                                ui::nombre_campo(v.PropHormStaticText1->Caption),
                                ui::Admite::positivo(kFckMaximoLimEsb), v.PropHormComboBoxEx1);
  return d;
}

// Computes the long-term creep coefficients and shrinkage from the typed data and the geometry of
// the base section, and leaves them as text in the edits. calcula_curvaturas_diferidas_limesb
// later reads those texts, so a value typed over them is the one used.
void TGOLTF1::ToolButton86Click() {
  // The inputs are read before the section is touched or a result is written.
  const DatosFluenciaLimEsb datos = lee_datos_fluencia_limesb(*this);
  const double* edades = datos.edades;
  const double humedad = datos.humedad;
  const double temperatura = datos.temperatura;
  const std::string letra = recorta(LabeledEditesb7->Text);
  // Only the first letter counts, and anything that is not a known class falls back to N. A valid
  // letter in the material page's combo box overrides this further down: "r" here with "S" there
  // gives S.
  char clase = !letra.empty() && es_clase_cemento(letra[0]) ? mayuscula(letra[0]) : 'N';

  THormigon hormigon;
  hormigon.tipo = 0;
  hormigon.fck = datos.fck;

  // This is the form's shared parametric section, not a copy: after the click it holds LE-SecBase.
  // Folders and file name are set before the read, which is given no name of its own.
  TSeccion& s = *SeccionParametrica;
  s.carpeta_seccion = CarpetaProyectoActual + "SECCIONES\\";
  s.materiales.carpeta = CarpetaProyectoActual + "MATERIALES\\";
  s.nombre_archivo = "LE-SecBase.SEC";
  s.datos.nombre = "LE-SecBase";
  s.LeeArchivoSec(true, "", false, true);

  const std::string cemento =
      PropHormComboBoxEx2 != nullptr ? recorta(PropHormComboBoxEx2->Text) : std::string();
  if (!cemento.empty() && es_clase_cemento(cemento[0])) clase = mayuscula(cemento[0]);
  hormigon.clase_cemento = static_cast<char16_t>(clase);

  const double perimetro = s.CalculaPerimetroParte(1);
  // Notional size 2A/u of part 1, turned from m into mm. A 0.30 x 0.50 m rectangle has A = 0.15
  // and u = 1.6, so h0 = 187.5 mm. A zero perimeter gives 0 instead of a division by zero.
  const double h0 = perimetro > 0.0 ? 2.0 * s.CalculaAreaParte(1) / perimetro * 1000.0 : 0.0;

  ui::LabeledEdit* fluencias[3] = {LabeledEditEsb1, LabeledEditEsb2, LabeledEditEsb3};
  for (int i = 0; i < 3; ++i)
    fluencias[i]->Text = formatea_fijo(
        hormigon.CalculaFluencia(kEdadLargoPlazoLimEsb, edades[i], h0, humedad, temperatura), 3);
  // Total shrinkage is the drying part, which depends on curing age, h0 and humidity, plus the
  // autogenous part, which here depends only on the final age.
  const double retraccion =
      hormigon.CalculaRetraccionSecado(kEdadLargoPlazoLimEsb, edades[3], h0, humedad) +
      hormigon.CalculaRetraccionAutogena(kEdadLargoPlazoLimEsb);
  LabeledEditEsb4->Text = formatea_fijo(retraccion, 1);
}

// ------------------------------------------------------------------------------------------------
// Curvature table

void lee_curvaturas_fase_limesb(int limite, const std::string& base, int fase,
                                ui::DataSet& curvaturas) {
  // Phase 1 empties the table and creates its records; the later phases walk those records from
  // the first and fill their own columns. Phase 1 therefore has to run first, and the files must
  // list the sections in the same order, because lines are paired by position and not by bar
  // number.
  ui::DataSet& t = curvaturas;
  if (fase == 1) {
    t.EmptyDataSet();
  } else {
    t.First();
  }

  TArchivoTexto f;
  abre_lectura(f, base + ".Fase" + entero_a_texto(fase) + ".PlDef");
  if (!f.abierto()) return;  // the opener has said why
  cabecera_log(".", f, "RUd.LOG");

  // Phase 1 writes fields 2 and 3, phase 2 fields 4 and 5, phase 3 fields 6 and 7.
  const int campo_curvatura = 2 * fase;
  // The limit counts lines read, including those skipped below, not records filled.
  for (int linea = 1; !f.fin_archivo() && linea <= limite; ++linea) {
    int n = 0;
    TCampos campos;
    separa_campos(f.lee_linea(), ' ', n, campos);
    // Lines of ten fields or fewer are not results. Skipping them does not advance the record, so
    // the pairing by position holds.
    if (n <= 10) continue;
    const double curvatura = real_o(campos[7], kValorIlegible);
    const double x = real_o(campos[13], kValorIlegible);
    if (fase == 1) {
      int barra = 0, seccion = 0;
      bool ok = false;
      lee_entero_flag(campos[2], barra, ok);
      // An unreadable number becomes 0, which the filters by bar and section do not select because
      // they count from 1.
      if (!ok) barra = 0;
      lee_entero_flag(campos[3], seccion, ok);
      if (!ok) seccion = 0;
      t.Append();
      t.Fields[0].SetAsInteger(barra);
      t.Fields[1].SetAsInteger(seccion);
    } else {
      // More result lines than records: nothing to fill.
      if (t.Eof()) continue;
      t.Edit();
    }
    t.Fields[campo_curvatura].SetAsString(formatea_fijo(curvatura, 5));
    t.Fields[campo_curvatura + 1].SetAsString(formatea_fijo(x, 5));
    t.Post();
    // Appending already places each phase 1 record at the end; only the filling phases have to
    // step forward.
    if (fase != 1) t.Next();
  }
  f.cierra();
}

// For up to three sections of each bar, turns the curvatures of the three phases into creep
// curvatures and adds the shrinkage curvature. It needs the table filled by
// lee_curvaturas_fase_limesb and the coefficients present in the edits.
void TGOLTF1::calcula_curvaturas_diferidas_limesb(ui::DataSet& curvaturas) {
  ui::DataSet& t = curvaturas;
  TEstructura& e = *EstructuraPrincipal;
  ui::LabeledEdit* fluencias[3] = {LabeledEditEsb1, LabeledEditEsb2, LabeledEditEsb3};
  // The smaller of the declared count and the array's length, so the index stays inside the array.
  const std::int32_t num_barras = std::min<std::int32_t>(e.NumBarras, e.Barras.longitud());
  for (std::int32_t i = 1; i <= num_barras; ++i) {
    TBarra& barra = e.Barras[i - 1];
    for (int j = 1; j <= 3 && j <= barra.Secciones.longitud(); ++j) {
      TSeccion& s = barra.Secciones[j - 1];
      s.carpeta_seccion = CarpetaProyectoActual + "SECCIONES\\";
      s.materiales.carpeta = CarpetaProyectoActual + "MATERIALES\\";
      s.LeeArchivoSec(true, "", false, true);

      // Narrows the table to this section's record; with no match the calculation below is
      // skipped.
      t.SetFilter(filtro_seccion(i, j));
      t.SetFiltered(true);

      double ymin, ymax, zmin1, zmax1, zmin2, zmax2;
      s.CalculaLimitesParte(1, ymin, ymax, zmin1, zmax1);
      s.CalculaLimitesParte(2, ymin, ymax, zmin2, zmax2);
      const double E1 = s.materiales.leyes[1].modulo;
      const double n = E1 != 0.0 ? s.materiales.leyes[2].modulo / E1 : 0.0;
      const double A1 = s.CalculaAreaParte(1);
      // Ratio of the area of part 3 to that of part 1, or 0 when the section has no third part;
      // the reduction is then 1.
      const double rho = s.datos.num_partes >= 3 && A1 != 0.0 ? s.CalculaAreaParte(3) / A1 : 0.0;
      // Divisor that lowers the long-term curvatures as part 3 grows: n = 6 and rho = 0.005 give
      // 1.36.
      const double reduccion = 1.0 + 12.0 * n * rho;

      t.First();
      if (!t.Eof()) {
        double d = 0.0;
        for (int k = 1; k <= 3; ++k) {
          const double kappa = real_escrito(t.Fields[2 * k].AsString());
          const double x = real_escrito(t.Fields[2 * k + 1].AsString());
          const double capa = (zmin2 + zmax2) / 2.0;
          // Depth from the middle of part 2 to the edge of part 1 chosen by the curvature's sign.
          // With part 1 from 0 to 0.50, a layer at 0.45 and kappa >= 0 give 0.45, as do a layer at
          // 0.05 and a negative kappa.
          d = kappa >= 0.0 ? capa - zmin1 : zmax1 - capa;
          const double phi = real_escrito(fluencias[k - 1]->Text);
          t.Edit();
          // Creep curvature of phase k, in field 8, 9 or 10. With kappa = 2, phi = 2.5, x = 0.15,
          // d = 0.45 and reduction 1.36 it is 1.22549.
          t.Fields[k + 7].SetAsString(formatea_fijo(kappa * phi * x / d / reduccion, 5));
          t.Post();
        }
        const double eps_cs = real_escrito(LabeledEditEsb4->Text);
        t.Edit();
        // Here d is the one left by the third phase, so that phase's sign decides the edge for
        // shrinkage. A strain of 400 with d = 0.45 and reduction 1.36 gives 0.65359.
        t.Fields[11].SetAsString(formatea_fijo(eps_cs / d / reduccion / 1000.0, 5));
        t.Post();
      }
      // Lifted after each section so that the table is left whole.
      t.SetFiltered(false);
    }
  }
}

void escribe_curvatura_impuesta_xmat(TArchivoTexto& f, int barra, ui::DataSet& curvaturas) {
  ui::DataSet& t = curvaturas;
  // A section without a record keeps 0 and is still written.
  double c[3] = {0.0, 0.0, 0.0};
  for (int s = 1; s <= 3; ++s) {
    t.SetFilter(filtro_seccion(barra, s));
    t.SetFiltered(true);
    t.First();
    // Adds the three creep curvatures and the shrinkage one. They must have been computed before,
    // since an empty field does not read as a number.
    if (!t.Eof())
      for (int k = 8; k <= 11; ++k) c[s - 1] += real_escrito(t.Fields[k].AsString());
  }
  t.SetFiltered(false);
  const std::string b = alinea_derecha(entero_a_texto(barra), 3);
  // One line per bar with its start, middle and end curvatures divided by 1000, so 1.5 is written
  // as 0.0015000. The bar number stands at both ends of the range, which limits the line to that
  // bar.
  f.escribe_linea("2 " + formatea_fijo(c[0] / 1000.0, 7, 10) + " " +
                  formatea_fijo(c[1] / 1000.0, 7, 10) + " " + formatea_fijo(c[2] / 1000.0, 7, 10) +
                  " S " + b + " - " + b);
}

}  // namespace app
