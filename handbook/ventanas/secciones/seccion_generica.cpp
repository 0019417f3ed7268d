// The pages "Crear Sec. Gen." and "Ver Sección" of the main window: the generic section
// assembled part by part in SeccionGenerica (new section, new part, grid layouts, grid to part,
// store, write and draw "Auxiliar.SEC", group stepping) and the layouts of the viewer. Their
// design is in diseno_seccion_generica.cpp. The part form, the properties table and the editor's
// buttons of the section editor are reached through the links of enlaces_secciones.hpp.

#include "handbook/ventanas/secciones/seccion_generica.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listas.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/parte_tecleada.hpp"
#include "section/constructores_seccion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/componentes.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Interface texts of the pages.
constexpr int kTextoMaterialNoValido = 58;
constexpr int kTextoDatosNoValidos = 57;
constexpr int kTextoAreaNula = 59;
constexpr int kTextoPuntoInicial = 252;
constexpr int kTextoPuntoFinal = 253;
constexpr int kTextoNumeroBarras = 254;
constexpr int kTextoSinGrupoAnterior = 257;
constexpr int kTextoSinGrupoSiguiente = 258;
// Caption and text of the box shown when "Nueva Parte" finds no type chosen (message list).
constexpr int kMensajeTituloTipo = 231;
constexpr int kMensajeElijaTipo = 232;

// Radio items of "Crear Sec. Gen.".
constexpr int kItemTrapecios = 0, kItemPuntos = 1, kItemBarras = 2, kItemExistente = 3,
              kItemChapa = 4;
// The viewer's thin plate is its item 3.
constexpr int kItemChapaVista = 3;

// Drawings of the pages: margin fraction of the fit.
constexpr double kMargenDibujo = 0.2;

// Both bounds are inclusive and every other column is hidden, so the call with 0 and -1 hides the
// whole grid.
void muestra_columnas(ui::DBGrid& g, int desde, int hasta) {
  for (int i = 0; i < g.Columns.Count(); ++i) g.Columns[i].Visible = i >= desde && i <= hasta;
}

// Titles go in from column 1, so column 0 keeps its own. Titles beyond the last column are
// dropped.
void titulos(ui::DBGrid& g, std::initializer_list<const char*> t) {
  int i = 1;
  for (const char* c : t)
    if (i < g.Columns.Count()) g.Columns[i++].Title.Caption = c;
}

// What a part kind shows on both pages: the grid's titles and columns, and the Z0, diameter and
// bar-count edits (the bar count is only ever shown here; the pages hide it first).
enum class FormaParte { Trapecios, Puntos, Barras, Chapa, Existente };

// Each case sets only the controls its form needs and leaves the rest as they were. The bar count
// is made visible for bars and is not hidden by any case, so a caller must hide it before calling.
void dispone_forma_parte(ui::DBGrid& g, ui::LabeledEdit& z0, ui::LabeledEdit& diametro,
                         ui::LabeledEdit& barras, FormaParte forma) {
  switch (forma) {
    case FormaParte::Trapecios:
      titulos(g, {"b1 [m]", "b2 [m]", "h [m]"});
      diametro.Visible = false;
      z0.EditLabel.Caption = "Z0 [m]";
      z0.Visible = true;
      muestra_columnas(g, 0, 3);
      break;
    case FormaParte::Puntos:
      z0.Visible = false;
      diametro.Visible = false;
      titulos(g, {"Y [m]", "Z [m]"});
      muestra_columnas(g, 0, 2);
      break;
    case FormaParte::Barras:
      z0.Visible = false;
      diametro.EditLabel.Caption = "fi [mm]";
      diametro.Visible = true;
      barras.Visible = true;
      titulos(g, {"Y [m]", "Z [m]"});
      muestra_columnas(g, 0, 2);
      break;
    case FormaParte::Chapa:
      z0.Visible = false;
      diametro.Visible = false;
      // Ten columns, as many as the fields anade_registro_chapa fills. Their titles are not
      // touched here.
      muestra_columnas(g, 4, 13);
      break;
    case FormaParte::Existente:
      z0.Visible = false;
      diametro.Visible = false;
      muestra_columnas(g, 0, -1);
      break;
  }
}

// The default record of a thin plate.
void anade_registro_chapa(ui::DataSet& d) {
  // The defaults agree with each other: bt 100 less b1 100 and zeros for c1, c2 and eInt1 leaves
  // 0, which is the eInt2 written below.
  d.Append();
  d.FieldByName("bt [mm]").SetAsString("100");
  d.FieldByName("e1 [mm]").SetAsString("10");
  d.FieldByName("b1 [mm]").SetAsString("100");
  for (const char* c : {"c1 [mm]", "c2 [mm]", "eInt1 [mm]", "y0 [m]", "z0 [m]", "alpha [º]",
                        "eInt2 [mm]"})
    d.FieldByName(c).SetAsString("0");
  d.Post();
}

// Only the label in field 0 is written. The coordinates are left for the user, and a cell still
// empty when the part is loaded makes lee_campo_real_rejilla report failure.
void anade_registro_punto(ui::DataSet& d, const std::string& punto) {
  d.Append();
  d.Fields[0].SetAsString(punto);
  d.Post();
}

// The read-only columns of a grid (the set its recolouring paints on the menu-bar colour).
ConjuntoColumnas columnas_protegidas(const ui::DBGrid& g) {
  ConjuntoColumnas r;
  for (int i = 0; i < g.Columns.Count(); ++i)
    if (g.Columns[i].ReadOnly) r.insert(i);
  return r;
}

// The controls that the column helpers enable and disable together.
void habilita_controles_parte(TGOLTF1& v, bool habilitado) {
  // The type selector is in the list too, so the kind of part cannot be changed while its columns
  // are locked. Entries that are null are skipped.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           v.AgnadeLinea1, v.BorraLinea1, v.ComboBoxEx2, v.LabeledEditGrp1, v.GenLabeledEdit1,
           v.GenLabeledEdit2, v.GenLabeledEdit3, v.CheckInput1, v.Label7, v.RadioGroup1})
    if (c != nullptr) c->Enabled = habilitado;
}

// Refuses a grid longer than the part admits: message and false.
bool admite_filas(int filas, int maximo, const char* que) {
  // The loader asks this before it fills the part's arrays, so a part never takes more rows than
  // its limit. A count equal to the limit is accepted.
  if (filas <= maximo) return true;
  muestra_error_ok("La tabla de la parte tiene " + entero_a_texto(filas) +
                   " filas: una parte admite como máximo " + entero_a_texto(maximo) + " " + que +
                   ".");
  return false;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Grid to part

void crea_campos_rejilla_parte(ui::DataSet& datos) {
  // Every field is text of 20 characters, so a cell keeps what was typed and is turned into a
  // number only when the part is loaded. The definitions must be in place before CreateDataSet.
  for (const char* c : CAMPOS_REJILLA_PARTE) datos.FieldDefs.Add(c, ui::TipoCampo::ftString, 20);
  datos.CreateDataSet();
}

// Field 0 is text, fields 1 to 13 are real numbers and field 14 is an integer, so the order of
// CAMPOS_PROPIEDADES_PARTES decides the type of each column.
void crea_campos_propiedades_partes(ui::DataSet& datos) {
  datos.FieldDefs.Add(CAMPOS_PROPIEDADES_PARTES[0], ui::TipoCampo::ftString, 10);
  for (int i = 1; i < 14; ++i)
    datos.FieldDefs.Add(CAMPOS_PROPIEDADES_PARTES[i], ui::TipoCampo::ftFloat);
  datos.FieldDefs.Add(CAMPOS_PROPIEDADES_PARTES[14], ui::TipoCampo::ftInteger);
  datos.CreateDataSet();
}

// The flag tells only whether the cell held something: a blank cell gives 0.0 and false. When a
// part is stored, exige_parte_tecleada has already checked the range of the numbers.
double lee_campo_real_rejilla(const ui::DataSet& datos, int campo, bool& ok) {
  const ui::Campo& c = datos.Fields[campo];
  if (recorta(c.AsString()).empty()) {
    ok = false;
    return 0.0;
  }
  ok = true;
  return c.AsFloat();
}

// Fills part n from the grid, with `tipo` choosing how the rows are read; the part's own kind
// letter is set by the caller. Part arrays count from 1, as the rows do here. False means an empty
// cell, too many rows or an impossible plate, and by then the part may already be partly
// overwritten. `texto_z0` is both input and output: an unreadable text is replaced.
bool carga_parte_desde_rejilla(ui::DataSet& rejilla, char16_t tipo, int n, TSeccion& seccion,
                               std::string& texto_z0) {
  bool resultado = true;
  parte& p = seccion.datos.partes[n];
  const int filas = rejilla.RecordCount();
  // Reads field `campo` of the current record and-ing its flag into the result.
  auto lee = [&](int campo) {
    bool ok = false;
    const double v = lee_campo_real_rejilla(rejilla, campo, ok);
    resultado = resultado && ok;
    return v;
  };

  switch (tipo) {
    case u'T':
    case u't': {
      if (!admite_filas(filas, kMaxTrapecios, "trapecios")) return false;
      p.num_trapecios = filas;
      p.tipo_secundario = u' ';
      double z0 = 0.0;
      bool ok = false;
      lee_real_flag(texto_z0, z0, ok);
      if (!ok) {
        // An unreadable Z0 does not fail the part. It becomes 0, and the replaced text goes back
        // to the caller, which shows it in the edit.
        texto_z0 = adapta_separador_decimal("0.000");
        z0 = 0.0;
      }
      p.ysup = z0;
      int i = 1;
      for (rejilla.First(); !rejilla.Eof(); rejilla.Next(), ++i) {
        p.b_sup[i] = lee(1);
        p.b_inf[i] = lee(2);
        p.canto[i] = lee(3);
      }
      break;
    }
    case u'X':
    case u'x': {
      if (!admite_filas(filas, kMaxPuntos, "puntos")) return false;
      p.num_puntos = filas;
      // An outline without points is refused here, since the loop below would find no empty cell
      // to report.
      if (filas == 0) resultado = false;
      p.tipo_secundario = u' ';
      int i = 1;
      for (rejilla.First(); !rejilla.Eof(); rejilla.Next(), ++i) {
        p.y[i] = lee(1);
        p.z[i] = lee(2);
      }
      if (filas > 0) {
        // The outline counts as closed when the last row repeats the first within the tolerance in
        // both coordinates.
        const bool cerrado = std::fabs(p.y[filas] - p.y[1]) < kToleranciaCierrePoligono &&
                             std::fabs(p.z[filas] - p.z[1]) < kToleranciaCierrePoligono;
        // An open outline needs one more place for its closing point, so kMaxPuntos rows are
        // accepted when the last repeats the first and refused when it does not.
        if (!cerrado && !admite_filas(filas + 1, kMaxPuntos, "puntos (con el de cierre)"))
          return false;
        // The orientation is that of the closed outline: the closing edge counts too.
        TPuntosParte y = p.y, z = p.z;
        // The sign is worked out on copies, so the part itself is not closed yet. With 4 open
        // corners m is 5 and position 5 repeats corner 1; with 5 rows already closed m is 5 as
        // well and the copy changes next to nothing.
        const int m = cerrado ? filas : filas + 1;
        y[m] = p.y[1];
        z[m] = p.z[1];
        // A negative result means the points run the opposite way to the one the part keeps, so
        // they are reversed. Only the typed rows are turned round; the closing point is not there
        // yet.
        if (calcula_momento_parte(u'X', m, y, 0.0, z, 0, 0) < 0.0)
          invierte_orden_puntos(filas, p.y, p.z);
        if (!cerrado) {
          // This has to follow the reversal, because the closing point must repeat whichever point
          // is now first. Corners 1, 2, 3, 4 turned into 4, 3, 2, 1 are closed with corner 4.
          p.y[filas + 1] = p.y[1];
          p.z[filas + 1] = p.z[1];
          p.num_puntos = filas + 1;
        }
      }
      break;
    }
    case u'P':
    case u'p': {
      // The number of bars comes from the part, not from the grid, so the caller must set
      // num_barras before loading. With fewer than one bar nothing is read and the result stays
      // true.
      const int nb = p.num_barras;
      if (nb >= 1) {
        if (!admite_filas(nb, kMaxPuntos, "barras")) return false;
        p.tipo_secundario = u' ';
        rejilla.First();
        bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
        const double y1 = lee_campo_real_rejilla(rejilla, 1, ok1);
        const double z1 = lee_campo_real_rejilla(rejilla, 2, ok2);
        double y2 = 0.0, z2 = 0.0;
        // With a single row the last two flags stay false and the part is refused, even when it
        // has only one bar.
        if (filas >= 2) {
          rejilla.Next();
          y2 = lee_campo_real_rejilla(rejilla, 1, ok3);
          z2 = lee_campo_real_rejilla(rejilla, 2, ok4);
        }
        resultado = ok1 && ok2 && ok3 && ok4;
        // Coordinates are written only when all four cells were filled, so a refused row of bars
        // leaves the earlier positions alone.
        if (resultado) {
          p.y[1] = y1;
          p.z[1] = z1;
          for (int k = 2; k <= nb; ++k) {
            // Bars are spaced evenly from the first point to the last. With 5 bars t takes 0.25,
            // 0.5, 0.75 and 1 for bars 2 to 5. With one bar the loop does not run, so nb - 1 is
            // never a zero divisor.
            const double t = static_cast<double>(k - 1) / (nb - 1);
            p.y[k] = y1 + (y2 - y1) * t;
            p.z[k] = z1 + (z2 - z1) * t;
          }
        }
      }
      break;
    }
    case u'D':
    case u'd': {
      // A plate is kept as a closed outline: four corners and the first one repeated.
      p.num_puntos = 5;
      rejilla.First();
      bool fallo = false;
      // A text that cannot be read takes its default and is noted in `fallo`, which does not
      // refuse the part. One warning after all the fields covers them together, however many
      // failed.
      auto campo = [&](const char* nombre, double defecto) {
        double v = defecto;
        bool ok = false;
        const std::string texto =
            rejilla.IsEmpty() ? std::string() : rejilla.FieldByName(nombre).AsString();
        lee_real_defecto(texto, v, ok, defecto);
        if (!ok) {
          v = defecto;
          fallo = true;
        }
        return v;
      };
      // Widths and thickness are typed in mm and kept in m. The position y0, z0 is already in m
      // and alpha is in degrees, so those are not divided.
      const double bt = campo("bt [mm]", 100) / 1000.0;
      const double e1 = campo("e1 [mm]", 10) / 1000.0;
      const double c1 = campo("c1 [mm]", 0) / 1000.0;
      const double b1 = campo("b1 [mm]", 100) / 1000.0;
      const double c2 = campo("c2 [mm]", 0) / 1000.0;
      const double eint1 = campo("eInt1 [mm]", 0) / 1000.0;
      const double y0 = campo("y0 [m]", 0);
      const double z0 = campo("z0 [m]", 0);
      const double alfa = campo("alpha [º]", 0);
      if (fallo)
        ui::servicios().dialogo_mensaje(texto_idioma(250), ui::TipoMensaje::mtWarning, ui::mbOK);
      p.chapa_bt = bt;
      p.chapa_e1 = e1;
      p.chapa_c1 = c1;
      p.chapa_b1 = b1;
      p.chapa_c2 = c2;
      p.chapa_eint1 = eint1;
      // Taking alpha from a full turn keeps the cosine and changes the sign of the sine. For alpha
      // 90 this gives c = 0 and s = -1, so the plate's width runs towards negative z.
      const double theta = 2.0 * std::numbers::pi - alfa * std::numbers::pi / 180.0;
      const double c = std::cos(theta), s = std::sin(theta);
      // The point (y0, z0) is the middle of the edge between corners 1 and 4, and the thickness
      // grows to one side of it. With bt 100 mm, e1 10 mm, alpha 0 and the origin as the point,
      // the corners are (-0.05, 0), (-0.05, 0.01), (0.05, 0.01) and (0.05, 0).
      p.y[1] = y0 - c * bt / 2.0;
      p.z[1] = z0 - s * bt / 2.0;
      p.y[2] = p.y[1] - s * e1;
      p.z[2] = p.z[1] + c * e1;
      p.y[3] = p.y[2] + c * bt;
      p.z[3] = p.z[2] + s * bt;
      p.y[4] = p.y[3] + s * e1;
      p.z[4] = p.z[3] - c * e1;
      p.y[5] = p.y[1];
      p.z[5] = p.z[1];
      // The width left over once the other four are taken from bt. With bt 200, b1 100, c1 20, c2
      // 10 and eInt1 30 mm it is 40 mm.
      const double eint2 = bt - b1 - c1 - c2 - eint1;
      p.chapa_ancho_libre = eint2;
      // The derived width is shown back in the grid in mm with one decimal and the local decimal
      // separator. An empty grid has no record to edit.
      if (!rejilla.IsEmpty()) {
        rejilla.Edit();
        rejilla.FieldByName("eInt2 [mm]")
            .SetAsString(adapta_separador_decimal(formatea_fijo(eint2 * 1000.0, 1)));
        rejilla.Post();
      }
      // A negative remainder means the widths add up to more than bt. The part is refused, though
      // its plate data and corners have already been written and the points are still generated
      // below.
      if (eint2 < 0.0) {
        ui::servicios().dialogo_mensaje(texto_idioma(251), ui::TipoMensaje::mtWarning, ui::mbOK);
        resultado = false;
      }
      break;
    }
    default:
      break;
  }
  // Runs for every kind, also when the result is false. Only the refusals for too many rows leave
  // before it.
  seccion.GeneraPuntosParte(n);
  return resultado;
}

// ------------------------------------------------------------------------------------------------
// Grid-state helpers

void lee_rango_columnas(std::string_view rango, const ui::DBGrid& rejilla, int& a, int& b) {
  // "1-12" gives columns 1 to 12, cut to the last one if the grid is shorter. An end that is not a
  // number, as in "1-F", or a missing one means the last column, and an unreadable start means 0.
  // When the start lies beyond the end, the callers' loop touches nothing.
  const std::size_t guion = rango.find('-');
  const std::string_view primero = rango.substr(0, guion);
  const std::string_view segundo =
      guion == std::string_view::npos ? std::string_view() : rango.substr(guion + 1);
  const int ultima = rejilla.Columns.Count() - 1;
  bool ok = false;
  lee_entero_defecto(recorta(primero), 0, a, ok);
  if (!ok) a = 0;
  lee_entero_defecto(recorta(segundo), ultima, b, ok);
  if (!ok || b > ultima) b = ultima;
  if (a < 0) a = 0;
}

namespace {

// The columns of the range editable (white) or read-only (menu-bar colour), the editor's part
// controls enabled or disabled with them, and the grid recoloured.
void fija_columnas_rejilla(TGOLTF1& ventana, ui::DBGrid& rejilla, std::string_view rango,
                           bool editables) {
  int a = 0, b = 0;
  lee_rango_columnas(rango, rejilla, a, b);
  for (int i = a; i <= b; ++i) {
    rejilla.Columns[i].ReadOnly = !editables;
    rejilla.Columns[i].Color = editables ? ui::clWhite : ui::clMenuBar;
  }
  habilita_controles_parte(ventana, editables);
  // Recolouring comes after the loop because the set of protected columns is taken from the
  // ReadOnly flags just changed, and it includes columns outside the range.
  colorea_columnas_rejilla({}, columnas_protegidas(rejilla), rejilla);
}

// The editor's buttons both states set: store, name and new part on, accept off; delete part,
// properties and translate/rotate on once a part is stored.
void estado_botones_gen(TGOLTF1& v, bool parte_cargada) {
  v.GrabaSec1->Enabled = true;
  v.LabeledEdit4->Enabled = true;
  v.NuevaParte1->Enabled = true;
  v.CheckInput1->Enabled = false;
  v.BorrarParte1->Enabled = parte_cargada;
  v.cdg1->Enabled = parte_cargada;
  v.ToolButton65->Enabled = parte_cargada;
}

}  // namespace

// Besides the columns, this lifts the read-only state of the whole grid that Genrica2Click sets.
// Without that, columns marked editable would still refuse typing.
void activa_columnas_rejilla(TGOLTF1& ventana, ui::DBGrid& rejilla, std::string_view rango) {
  fija_columnas_rejilla(ventana, rejilla, rango, true);
  rejilla.ReadOnly = false;
}

void protege_columnas_rejilla(TGOLTF1& ventana, ui::DBGrid& rejilla, std::string_view rango) {
  // The grid's own ReadOnly is left alone, so columns outside the range can stay editable.
  fija_columnas_rejilla(ventana, rejilla, rango, false);
}

void estado_inicial_botones_gen(TGOLTF1& v) {
  // Rows cannot be added or deleted until a kind of part has been chosen.
  v.AgnadeLinea1->Enabled = false;
  v.BorraLinea1->Enabled = false;
  estado_botones_gen(v, false);
}

void estado_parte_cargada_gen(TGOLTF1& v) { estado_botones_gen(v, true); }

// Every column is left editable and `columnas` goes only to the colouring, so a caller that wants
// locked columns must lock them after this call.
void formatea_rejilla_secciones(ui::DBGrid& rejilla, const ConjuntoColumnas& columnas) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Width = 90;
    c.Alignment = ui::AlineacionTexto::taCenter;
    c.ReadOnly = false;
  }
  colorea_columnas_rejilla({}, columnas, rejilla);
}

// The keypad's decimal key becomes a comma when the decimal separator is set and is not a point,
// so that numbers typed on the keypad match it. With a point, or with no separator set, the key
// goes through unchanged.
void tecla_decimal_teclado(int& tecla) {
  if (tecla == kTeclaDecimalTeclado && SeparadorDecimal != 0 && SeparadorDecimal != U'.')
    tecla = kTeclaComa;
}

// ------------------------------------------------------------------------------------------------
// Handlers of "Crear Sec. Gen."

void TGOLTF1::Genrica2Click() {
  if (SeccionGenerica == nullptr) return;
  // With a section already open in the editor, its button states are kept at this step.
  if (!SeccionAbiertaEnEditor) estado_inicial_botones_gen(*this);

  TabSheet14->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::TabSheet14);
  llena_combo_materiales(CarpetaProyectoActual + "MATERIALES\\", *ComboBoxEx2, "ALL", "", {},
                         true);
  // The list has just been filled, so selection and text are both cleared. An empty text is what
  // CargaNuevaParteAMemoriayDibuja takes as no material chosen.
  ComboBoxEx2->ItemIndex = -1;
  ComboBoxEx2->Text.clear();

  // Parts count from 1, so 0 stands for no part being edited. Group stepping does nothing while it
  // is 0.
  ParteEdicion = 0;
  // A new section: its parts will stand as the page builds them.
  SeccionGenerica->datos.num_partes = 0;
  SeccionGenerica->PuntosComoConstruidos();
  vacia_dataset(*ClientDataSet5);
  LabeledEditGrp1->Text = "1";

  for (int i = 0; i < DBGrid6->Columns.Count(); ++i) {
    ui::Columna& c = DBGrid6->Columns[i];
    c.Width = 80;
    c.Alignment = i == 0 ? ui::AlineacionTexto::taCenter : ui::AlineacionTexto::taRightJustify;
  }
  // Column 0 holds row labels, such as those of the first and last bar, and is not for typing.
  DBGrid6->Columns[0].ReadOnly = true;
  DBGridProp1->Height = 96;
  for (int i = 0; i < DBGridProp1->Columns.Count(); ++i) {
    ui::Columna& c = DBGridProp1->Columns[i];
    c.ReadOnly = true;
    c.Color = ui::clMenuBar;
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
  }

  RadioGroup1->Enabled = true;
  // The existing-section item is selected only so that the handler call below hides all the grid
  // columns and the Z0 and diameter edits. The selection is removed at the end of the method. With
  // -1 set from the start the handler would return without laying anything out.
  RadioGroup1->ItemIndex = kItemExistente;
  RadioGroup1Click();
  GenLabeledEdit3->Visible = false;
  GenLabeledEdit3->Enabled = false;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           ComboBoxEx2, LabeledEditGrp1, AgnadeLinea1, BorraLinea1, Desproteger, GrabaSec1,
           LabeledEdit4, GenLabeledEdit1, GenLabeledEdit2})
    c->Enabled = false;
  DBGrid6->ReadOnly = true;
  // Leaves no kind chosen, so "Nueva Parte" asks for one before it goes on.
  RadioGroup1->ItemIndex = -1;

  MarcaPestana(CodigoMarcas::PageControl1, *TabSheet14);
}

// Starts a new part along one of two paths. For an existing section, the chosen file is read,
// added to the generic section, written, drawn and locked against editing. For the other kinds the
// grid is emptied, laid out and opened for typing, and nothing is stored yet.
void TGOLTF1::NuevaParte1Click() {
  if (SeccionGenerica == nullptr) return;
  // Cleared first so that the RadioGroup1Click call further down does not run the help handler.
  AyudaSeccionVisible = false;
  if (RadioGroup1->ItemIndex < 0) {
    ui::servicios().caja_mensaje(mensaje_uniones(kMensajeTituloTipo),
                                 mensaje_uniones(kMensajeElijaTipo), ui::mbOK,
                                 ui::TipoMensaje::mtError, ui::mrOk);
    return;
  }
  // Starts at the last stored part. The existing-section path moves it one further, to the first
  // part it is about to add.
  ParteEdicion = SeccionGenerica->datos.num_partes;
  RadioGroup1->Enabled = true;

  bool seccion_anadida = false;
  if (RadioGroup1->ItemIndex == kItemExistente) {
    ui::OpenDialog dialogo;
    dialogo.InitialDir = CarpetaProyectoActual + "Secciones";
    dialogo.FileName = "*.sec";
    if (dialogo.Execute()) {
      // Set only once a file has been accepted, so cancelling the dialog leaves the edit mode and
      // the current part number unchanged.
      ModoEdicionParte = true;
      ParteEdicion = ParteEdicion + 1;
      // The file is read into the shared parametric section, so whatever that object held before
      // is overwritten.
      TSeccion& otra = *SeccionParametrica;
      std::string archivo, carpeta;
      separa_ruta_archivo(dialogo.FileName, archivo, carpeta);
      otra.carpeta_seccion = carpeta;
      otra.nombre_archivo = archivo;
      otra.materiales.carpeta = CarpetaProyectoActual + "Materiales\\";
      CarpetaProyecto = CarpetaProyectoActual;
      otra.LeeArchivoSec(false, "", false, true);
      // A rolled profile is added through its shear-area variant.
      if (otra.datos.tipo == "PMet") {
        // A profile named IPE300 is read a second time from IPE300-V.SEC in the same folder, and
        // that second reading is what gets added.
        otra.datos.nombre += "-V";
        otra.nombre_archivo = otra.datos.nombre + ".SEC";
        otra.LeeArchivoSec(false, "", true, true);
        ReconstruirTablaChapas = 1;
      }
      SeccionGenerica->AnadeSeccion(otra);
      // The working name is set before writing, so the result goes to the working file and not to
      // a section of the project. The section is then read back from what was written.
      nombra_archivo_trabajo(*SeccionGenerica, kSeccionTrabajoGenerica);
      SeccionGenerica->datos.tipo = "GEN";
      SeccionGenerica->EscribeSeccionGolt(false, false);
      dibuja_seccion_ejes_propios(*SeccionGenerica, *Image4, SeccionGenerica->datos.num_partes,
                                  true, true, kMargenDibujo);
      dibuja_seccion_ejes_propios(*SeccionGenerica, *Image3, 0, true, true, kMargenDibujo);
      SeccionGenerica->LeeArchivoSec(false, "", false, true);
      Desproteger->Enabled = true;
      CheckInput1->Enabled = false;
      // Locks every column from 1 to the last. The unlock button enabled above is the way to edit
      // the added part.
      protege_columnas_rejilla(*this, *DBGrid6, "1-F");
      seccion_anadida = true;
    }
  } else {
    ModoEdicionParte = false;
    CheckInput1->Enabled = true;
    vacia_dataset(*ClientDataSet5);
    AgnadeLinea1->Enabled = true;
    BorraLinea1->Enabled = true;
    // Lays out the grid for the chosen kind and adds its starting rows: two for bars, one for a
    // plate. It also empties the grid, so anything typed earlier is gone.
    RadioGroup1Click();
    activa_columnas_rejilla(*this, *DBGrid6, "1-12");
    Desproteger->Enabled = false;
  }

  // Placed after both branches because locking the columns also disables the material, group and
  // part edits, which are wanted here. It runs when the dialog was cancelled too.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           GrabaSec1, LabeledEdit4, GenLabeledEdit1, GenLabeledEdit2, GenLabeledEdit3,
           ComboBoxEx2, LabeledEditGrp1})
    c->Enabled = true;

  // The section editor shows the added part and refills the properties (last: without the
  // editor they end the request after the section has been written and drawn).
  if (seccion_anadida) {
    carga_formulario_parte(*SeccionGenerica, ParteEdicion, CheckBoxEditSec1->Checked, false);
    llena_tabla_propiedades(*SeccionGenerica, *ClientDataSetProp1, false, false);
  }
}

// Changing the kind always empties the grid, since rows typed for one kind do not fit the columns
// of another. Bars and plates get their fixed rows here and have the row buttons turned off, while
// trapezoids and outline points start empty with the buttons on.
void TGOLTF1::RadioGroup1Click() {
  ui::DataSet& d = *ClientDataSet5;
  vacia_dataset(d);
  GenLabeledEdit3->Visible = false;
  auto dispone = [this](FormaParte forma) {
    dispone_forma_parte(*DBGrid6, *GenLabeledEdit1, *GenLabeledEdit2, *GenLabeledEdit3, forma);
  };
  switch (RadioGroup1->ItemIndex) {
    case kItemTrapecios:
      dispone(FormaParte::Trapecios);
      AgnadeLinea1->Enabled = true;
      BorraLinea1->Enabled = true;
      break;
    case kItemPuntos:
      dispone(FormaParte::Puntos);
      AgnadeLinea1->Enabled = true;
      BorraLinea1->Enabled = true;
      break;
    case kItemBarras:
      dispone(FormaParte::Barras);
      AgnadeLinea1->Enabled = false;
      BorraLinea1->Enabled = false;
      anade_registro_punto(d, texto_idioma(kTextoPuntoInicial));
      anade_registro_punto(d, texto_idioma(kTextoPuntoFinal));
      break;
    case kItemExistente:
      dispone(FormaParte::Existente);
      break;
    case kItemChapa:
      dispone(FormaParte::Chapa);
      AgnadeLinea1->Enabled = false;
      BorraLinea1->Enabled = false;
      anade_registro_chapa(d);
      break;
    default:
      // With no kind chosen the grid has been emptied and the bar count hidden, but the columns
      // and the help stay as they were.
      return;
  }
  if (AyudaSeccionVisible) {
    // The flag is cleared before the call, so the help handler starts with the help marked as not
    // shown.
    AyudaSeccionVisible = false;
    llama_enlace(enlaces_paginas_seccion().ToolButtonAyuda1Click, "ToolButtonAyuda1Click");
  }
}

// Stores the typed data as part n of the generic section, n counting from 1. The inputs are
// checked, the grid is loaded, then area and material are tested. Only if the three flags end up
// true is the section written, read back and drawn; otherwise each failed test shows its own
// message.
void TGOLTF1::CargaNuevaParteAMemoriayDibuja(int n, bool& datos_ok, bool& material_ok,
                                             bool& area_ok) {
  TSeccion& s = *SeccionGenerica;
  // Until the part is stored the page reports a failed store (also when a cell ends the request).
  ErrorCargaParte = true;
  ClientDataSet5->CheckBrowseMode();
  // This runs before the part is touched. A refused value ends the request here, with the part
  // unchanged, the three flags not set and ErrorCargaParte still true.
  const ValoresParteTecleada tecleada = exige_parte_tecleada(*this, RadioGroup1->ItemIndex);
  datos_ok = true;
  material_ok = false;
  area_ok = false;
  s.materiales.carpeta = CarpetaProyectoActual + "MATERIALES";
  parte& p = s.datos.partes[n];
  std::string texto_z0 = GenLabeledEdit1->Text;
  // The part's kind letter and plate flag, then the grid read as `conversion`.
  auto convierte = [&](char16_t tipo, bool chapa, char16_t conversion) {
    // A hole edited by its points stays a hole.
    const bool hueco = ModoEdicionParte && p.tipo == u'H' && tipo == u'X' && !chapa;
    p.tipo = hueco ? u'H' : tipo;
    p.es_chapa = chapa;
    datos_ok = carga_parte_desde_rejilla(*ClientDataSet5, conversion, n, s, texto_z0);
    GenLabeledEdit1->Text = texto_z0;
  };
  switch (RadioGroup1->ItemIndex) {
    case kItemTrapecios:
      convierte(u'T', false, u'T');
      break;
    case kItemPuntos:
      convierte(u'X', false, u'X');
      break;
    case kItemBarras:
      // Diameter in m and bar count must be in the part before the grid is loaded, because the
      // loader takes the number of bars from there.
      p.diametro = tecleada.diametro / 1000.0;
      p.num_barras = tecleada.barras;
      convierte(u'P', false, u'P');
      break;
    case kItemChapa:
      DBGrid6->ReadOnly = false;
      // A plate is stored as an outline, kind X with the plate flag, but read with D, which works
      // out its corners from the widths, thickness, position and angle.
      convierte(u'X', true, u'D');
      break;
    default:
      datos_ok = false;
      break;
  }

  // The caller must have counted the part already. With num_partes at 0 neither the area nor the
  // material is looked at, both flags stay false and the store is refused.
  if (s.datos.num_partes >= 1) {
    // Measured after loading, when the part's points exist. Only an exact zero is refused, so the
    // negative area of a hole passes.
    area_ok = s.CalculaAreaParte(n) != 0.0;
    p.tipo_secundario = u' ';
    p.grupo = tecleada.grupo;
    if (ComboBoxEx2->Text.empty()) {
      material_ok = false;
    } else {
      p.material = ComboBoxEx2->Text;
      p.archivo_material = ComboBoxEx2->Text + ".mat";
      // Part n uses material slot n, so two parts of the same steel hold it twice. The name must
      // be in the slot before LeeMaterial reads it.
      s.materiales.leyes[n].nombre = ComboBoxEx2->Text;
      s.materiales.LeeMaterial(n);
      p.ley = n;
      material_ok = true;
    }
  }

  if (datos_ok && area_ok && material_ok) {
    // Same order as when a section is added: working name, type, write, read back. The drawings
    // therefore show the section as it was read from the file.
    nombra_archivo_trabajo(s, kSeccionTrabajoGenerica);
    s.datos.tipo = "GEN";
    s.EscribeSeccionGolt(true, false);
    s.LeeArchivoSec(false, "", false, true);
    const bool ejes = CheckBoxEditSec1->Checked;
    dibuja_seccion_ejes_propios(s, *Image4, n, ejes, true, kMargenDibujo);
    dibuja_seccion_ejes_propios(s, *Image3, 0, ejes, true, kMargenDibujo);
    ErrorCargaParte = false;
    return;
  }
  // The tests are independent, so one attempt can show up to three messages, for instance when no
  // material is chosen and a cell is empty.
  if (!material_ok) muestra_error_ok(texto_idioma(kTextoMaterialNoValido));
  if (!datos_ok) muestra_error_ok(texto_idioma(kTextoDatosNoValidos));
  if (!area_ok) muestra_error_ok(texto_idioma(kTextoAreaNula));
  ErrorCargaParte = true;
}

namespace {

// Steps ParteEdicion to the first part of the previous (`adelante` false) or next group.
void cambia_grupo(TGOLTF1& v, bool adelante) {
  if (SeccionGenerica == nullptr) return;
  TSeccion& s = *SeccionGenerica;
  TEnteros grupos;
  s.ListaGrupos(grupos);
  if (grupos.empty() || s.datos.num_partes < 1) {
    muestra_error_ok(texto_idioma(adelante ? kTextoSinGrupoSiguiente : kTextoSinGrupoAnterior));
    return;
  }
  // Without a current part, as just after a new section is started, there is no group to step from
  // and nothing is shown.
  if (ParteEdicion < 1 || ParteEdicion > s.datos.num_partes) return;
  const int g = s.datos.partes[ParteEdicion].grupo;
  // Both searches give g itself when there is no such group: nothing changes then.
  const int objetivo =
      adelante ? siguiente_entero_mayor(g, grupos) : anterior_entero_menor(g, grupos);
  // With groups 1, 3 and 5, going forward from 3 gives 5, and going forward again gives 5 once
  // more, so the method stops here without a message.
  if (objetivo == g) return;
  for (int i = 1; i <= s.datos.num_partes; ++i) {
    if (s.datos.partes[i].grupo != objetivo) continue;
    // The search runs from part 1, so the part shown is the lowest numbered one of the group,
    // wherever the step began.
    ParteEdicion = i;
    vacia_dataset(*v.ClientDataSet5);
    llena_tabla_propiedades(s, *v.ClientDataSetProp1, false, s.datos.tipo == "PMet");
    carga_formulario_parte(s, ParteEdicion, v.CheckBoxEditSec1->Checked, false);
    return;
  }
}

}  // namespace

void TGOLTF1::GrupoAnterior1Click() { cambia_grupo(*this, false); }
void TGOLTF1::GrupoSiguiente1Click() { cambia_grupo(*this, true); }

// ------------------------------------------------------------------------------------------------
// "Ver Sección", the test entry and the law generator buttons

void TGOLTF1::RadioGroupVerSec1Click() {
  // Unlike the editor's handler, this one keeps the records already in the grid and only completes
  // or trims them to suit the chosen form.
  ui::DataSet& d = *ClientDataSetVerSec2;
  LabeledEditVerSec3_->Visible = false;
  auto dispone = [this](FormaParte forma) {
    dispone_forma_parte(*DBGridVerSec2, *LabeledEditVerSec1, *LabeledEditVerSec2,
                        *LabeledEditVerSec3_, forma);
  };
  switch (RadioGroupVerSec1->ItemIndex) {
    case kItemTrapecios:
      dispone(FormaParte::Trapecios);
      break;
    case kItemPuntos:
      dispone(FormaParte::Puntos);
      break;
    case kItemBarras: {
      dispone(FormaParte::Barras);
      LabeledEditVerSec3_->EditLabel.Caption = texto_idioma(kTextoNumeroBarras);
      if (d.IsEmpty()) {
        anade_registro_punto(d, texto_idioma(kTextoPuntoInicial));
      } else {
        // An existing first record keeps its coordinates and only its label is rewritten. A second
        // row is added below only when there is none.
        d.First();
        d.Edit();
        d.Fields[0].SetAsString(texto_idioma(kTextoPuntoInicial));
        d.Post();
      }
      if (d.RecordCount() < 2) anade_registro_punto(d, texto_idioma(kTextoPuntoFinal));
      break;
    }
    case kItemChapaVista:
      dispone(FormaParte::Chapa);
      // A plate takes a single record. Deleting from the end keeps the first one with its values,
      // and the default plate is added only when the grid was empty.
      while (d.RecordCount() > 1) {
        d.Last();
        d.Delete();
      }
      if (d.IsEmpty()) anade_registro_chapa(d);
      break;
    default:
      break;
  }
}

void TGOLTF1::Prue1Click() {
  if (SeccionPrincipal == nullptr) return;
  // The area of each part as the section's sums take it: a hole takes its area away whichever
  // way its points run.
  auto area = [&](int n) { return SeccionPrincipal->CalculaAreaParte(n); };
  muestra_mensaje("Zparte 1 =" + formatea_fijo(area(1), 2));
  muestra_mensaje("Zparte 2=" + formatea_fijo(area(2), 2));
}

namespace {

// The five generator buttons and ToolButton1EcConst take turns: one side is shown while the other
// is hidden. Column 0 is read-only in both states, and columns 1 and 2 can be typed in only while
// the generator buttons are visible. Buttons that are null are skipped.
void botones_gen(TGOLTF1& v, bool visibles) {
  for (ui::ToolButton* b : {v.Gen1, v.Gen2, v.Gen3, v.Gen4, v.Gen5})
    if (b != nullptr) b->Visible = visibles;
  if (v.ToolButton1EcConst != nullptr) v.ToolButton1EcConst->Visible = !visibles;
  ui::DBGrid& g = *v.DBGrid3EcConst;
  for (int i = 0; i <= 2 && i < g.Columns.Count(); ++i) {
    const bool solo_lectura = !visibles || i == 0;
    g.Columns[i].ReadOnly = solo_lectura;
    g.Columns[i].Color = solo_lectura ? ui::clMenuBar : ui::clWhite;
  }
}

}  // namespace

void TGOLTF1::ApagaBotonesGen() { botones_gen(*this, false); }
void TGOLTF1::EnciendeBotonesGen() { botones_gen(*this, true); }

}  // namespace app
