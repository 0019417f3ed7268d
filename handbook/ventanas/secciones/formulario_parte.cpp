// The part form and the properties table of the section pages, the part stepping and deletion,
// the rows of the editor's part table, the plate-buckling positions of the ULS table and the
// redraws of the section pictures on resizing.

#include "handbook/ventanas/secciones/formulario_parte.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/filas_propiedades.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/seccion_generica.hpp"
#include "section/contornos_seccion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Interface texts.
constexpr int kTextoPrimeraParte = 9;    // no part before the first
constexpr int kTextoUltimaParte = 10;    // no part after the last
constexpr int kTextoTotal = 11;          // label of the total row
constexpr int kTextoBorrarParte = 55;    // question before deleting a part (+ number + "?")
constexpr int kTextoUnaParte = 56;       // a section of one part keeps it
constexpr int kTextoSinAbolladura = 83;  // "Pos. Aboll.?" answered no
constexpr int kTextoConAbolladura = 84;  // answered yes
constexpr int kTextoPuntoInicial = 252;
constexpr int kTextoPuntoFinal = 253;

// Radio items: trapezoids, points, bars; the thin plate is the last item.
constexpr int kItemTrapecios = 0, kItemPuntos = 1, kItemBarras = 2;

// The same margin as kMargenDibujoEditor, so a redraw from here and one from the axes boxes give
// the same picture.
constexpr double kMargenDibujo = 0.2;

// Column of the part table by field name.
void campo(ui::DataSet& d, const char* nombre, const std::string& valor) {
  d.FieldByName(nombre).SetAsString(valor);
}

std::string fijo(double x, int decimales) { return formatea_fijo(x, decimales); }

// Part 0 stands for the whole section. A form without the image is accepted and draws nothing.
void dibuja_parte_formulario(TSeccion& s, ui::Image* imagen, int parte, bool ejes) {
  if (imagen == nullptr) return;
  dibuja_seccion_ejes_propios(s, *imagen, parte, ejes, true, kMargenDibujo);
}

// The editor's properties table refilled and its form filled for ParteEdicion.
void muestra_parte_editor(TGOLTF1& v, bool ver_seccion) {
  // Callers check SeccionGenerica for null before coming here.
  TSeccion& s = *SeccionGenerica;
  vacia_dataset(*v.ClientDataSet5);
  // The properties table goes first: it reads the section again, and the form then takes the part
  // from that reading and places the table on its row.
  LlenaTablaPropiedades(s, *v.ClientDataSetProp1, false, es_perfil(s));
  CargaDatosFormularioParte(v, s, ParteEdicion, v.CheckBoxEditSec1->Checked, ver_seccion,
                            controles_formulario_editor(v));
}

// The viewer's counterpart, for ParteActual of SeccionPrincipal, which callers have checked for
// null. The section is read here without the profile variant, whatever its type.
void muestra_parte_visor(TGOLTF1& v) {
  TSeccion& s = *SeccionPrincipal;
  vacia_dataset(*v.ClientDataSetVerSec2);
  LlenaTablaPropiedades(s, *v.ClientDataSetVerSec1, false, false);
  CargaDatosFormularioParte(v, s, ParteActual, v.CheckBoxVerSec1->Checked, true,
                            controles_formulario_visor(v));
}

}  // namespace

ControlesFormularioParte controles_formulario_editor(TGOLTF1& v) {
  // The controls are given by position, so this list must follow the member order of
  // ControlesFormularioParte; the viewer's list below pairs its own controls in the same order.
  return {v.LabeledEditGrp1, v.ComboBoxEx2,       v.Image4,         v.Image3,
          v.ClientDataSetProp1, v.ClientDataSet5, v.GenLabeledEdit3, v.GenLabeledEdit2,
          v.GenLabeledEdit1, v.RadioGroup1};
}

ControlesFormularioParte controles_formulario_visor(TGOLTF1& v) {
  return {v.LabeledEditVerSecGrp1, v.ComboBoxExVerSec1,    v.ImageVerSec2,
          v.ImageVerSec1,          v.ClientDataSetVerSec1, v.ClientDataSetVerSec2,
          v.LabeledEditVerSec3_,   v.LabeledEditVerSec2,   v.LabeledEditVerSec1,
          v.RadioGroupVerSec1};
}

// Fills one form from part n of the section. The part's type letter chooses the radio item and the
// columns written; group, material and both drawings are then common to the kinds. The section
// itself must be up to date, since nothing is read from disk here.
void CargaDatosFormularioParte(TGOLTF1& v, TSeccion& s, int n, bool ejes, bool ver_seccion,
                               const ControlesFormularioParte& c) {
  (void)ver_seccion;
  // Parts are numbered from 1; a number out of range leaves the form exactly as it was.
  if (n < 1 || n > s.datos.num_partes) return;
  const parte& p = s.datos.partes[n];
  ui::DataSet& t = *c.tabla_parte;
  vacia_dataset(t);
  // The form is recognised by its radio group; ver_seccion has no effect in this function.
  const bool visor = c.tipo == v.RadioGroupVerSec1;
  // The kind handler of the form's own radio group lays its part table out; the rows it offers
  // for a new part give way to the part's own.
  auto elige = [&](int item) {
    c.tipo->ItemIndex = item;
    if (visor)
      v.RadioGroupVerSec1Click();
    else
      v.RadioGroup1Click();
    vacia_dataset(t);
  };
  // Leaves the new record open: the caller sets the remaining fields and must call Post.
  auto fila = [&t](const std::string& punto) {
    t.Append();
    campo(t, "Punto", punto);
  };

  // The edits of what this part has not are left blank: nothing of a part shown before stays.
  for (ui::LabeledEdit* e : {c.diametro, c.numero_barras, c.z0}) e->Text.clear();

  const char16_t letra = p.tipo;
  if (letra == u'P' || letra == u'p') {
    elige(kItemBarras);
    // Bars: the diameter is held in metres and shown in mm, so 0.016 becomes "16.00". Of the
    // points, only the two ends of the row of bars are listed.
    c.diametro->Text = fijo(p.diametro * 1000.0, 2);
    c.numero_barras->Text = entero_a_texto(p.num_barras);
    fila(texto_idioma(kTextoPuntoInicial));
    campo(t, "b1 [m]", fijo(p.y[1], 3));
    campo(t, "b2 [m]", fijo(p.z[1], 3));
    t.Post();
    // A single bar has no final point, so its table keeps one row.
    if (p.num_barras >= 2) {
      // The final point is that of the last bar: with 5 bars, y[5] and z[5]. The index is capped
      // at kMaxPuntos.
      const int u = std::min(p.num_barras, kMaxPuntos);
      fila(texto_idioma(kTextoPuntoFinal));
      campo(t, "b1 [m]", fijo(p.y[u], 3));
      campo(t, "b2 [m]", fijo(p.z[u], 3));
      t.Post();
    }
  } else if (letra == u'T' || letra == u't') {
    elige(kItemTrapecios);
    // Trapezoids: the part's ysup goes to the z0 edit, and each row holds the upper width, lower
    // width and depth of one trapezoid.
    c.z0->Text = fijo(p.ysup, 3);
    for (int i = 1; i <= std::min(p.num_trapecios, kMaxTrapecios); ++i) {
      fila(entero_a_texto(i));
      campo(t, "b1 [m]", fijo(p.b_sup[i], 3));
      campo(t, "b2 [m]", fijo(p.b_inf[i], 3));
      campo(t, "h [m]", fijo(p.canto[i], 3));
      t.Post();
    }
  } else if ((letra == u'X' || letra == u'x') && p.es_chapa) {
    // A thin plate carries the same letter as an outline, so its test has to come before the one
    // for points; otherwise it would be listed by its outline. Its item is found by position, as
    // the last of the group.
    elige(c.tipo->Items.Count() - 1);
    double y0 = 0.0, z0 = 0.0, alpha = 0.0;
    // The plate's origin and angle are worked out from the part.
    situa_chapa_delgada(p, y0, z0, alpha);
    fila("1");
    // Plate dimensions go from metres to mm (0.3 gives "300.0"), while the origin below stays in
    // metres.
    campo(t, "bt [mm]", fijo(p.chapa_bt * 1000.0, 1));
    campo(t, "e1 [mm]", fijo(p.chapa_e1 * 1000.0, 1));
    campo(t, "c1 [mm]", fijo(p.chapa_c1 * 1000.0, 1));
    campo(t, "b1 [mm]", fijo(p.chapa_b1 * 1000.0, 1));
    campo(t, "c2 [mm]", fijo(p.chapa_c2 * 1000.0, 1));
    campo(t, "eInt1 [mm]", fijo(p.chapa_eint1 * 1000.0, 1));
    campo(t, "y0 [m]", fijo(y0, 3));
    campo(t, "z0 [m]", fijo(z0, 3));
    campo(t, "alpha [º]", fijo(alpha, 3));
    // This width is calculated from the part by ancho_interior_chapa, unlike eInt1, which is a
    // stored field.
    campo(t, "eInt2 [mm]", fijo(ancho_interior_chapa(p) * 1000.0, 1));
    t.Post();
  } else if (letra == u'X' || letra == u'x' || letra == u'H') {
    // An outline, or a hole, by its points.
    elige(kItemPuntos);
    for (int i = 1; i <= std::min(p.num_puntos, kMaxPuntos); ++i) {
      fila(entero_a_texto(i));
      campo(t, "b1 [m]", fijo(p.y[i], 3));
      campo(t, "b2 [m]", fijo(p.z[i], 3));
      t.Post();
    }
  }

  // Reached by every kind. A part whose letter matches no branch arrives here with an empty table
  // and the radio item unchanged.
  c.grupo->Text = entero_a_texto(p.grupo);
  const int i = indice_en_combo(p.material, *c.material);
  c.material->ItemIndex = i;
  // A material that is not in the list gives a negative index: nothing is selected and the text is
  // blanked, so the name of an earlier part does not remain.
  c.material->Text = i >= 0 ? c.material->Items[i] : std::string();
  dibuja_parte_formulario(s, c.imagen_parte, n, ejes);
  // Row n of the properties table is part n, because the rows are written in part order. A closed
  // table, or one with fewer rows, keeps its position.
  if (c.propiedades != nullptr && c.propiedades->Active() && c.propiedades->RecordCount() >= n)
    c.propiedades->SetRecNo(n);
  dibuja_parte_formulario(s, c.imagen_seccion, 0, ejes);
  c.tipo->Repaint();
}

// Writes one row a part and then the total: a section of 3 parts gives rows "1", "2", "3" and the
// total row, asked for as row 4.
void escribe_filas_propiedades(TSeccion& s, ui::DataSet& tabla) {
  vacia_dataset(tabla);
  const int N = s.datos.num_partes;
  for (int r = 1; r <= N + 1; ++r) {
    const FilaPropiedades f = calcula_fila_propiedades(s, r);
    tabla.Append();
    tabla.Fields[0].SetAsString(r <= N ? entero_a_texto(r) : texto_idioma(kTextoTotal));
    // The order is that of the table's fields 1 to 13; a value added or moved here needs the same
    // change in the table and in the loop's count.
    const double valores[] = {f.E,      f.n,      f.A,      f.ymin,   f.zmin,
                              f.Iy,     f.Iz,     f.Wy_sup, f.Wy_inf, f.Wz_izq,
                              f.Wz_der, f.b,      f.h};
    for (int k = 0; k < 13; ++k) tabla.Fields[k + 1].SetAsFloat(valores[k]);
    // The total row belongs to no group, so its field 14 is left unset.
    if (r <= N) tabla.Fields[14].SetAsInteger(f.grupo);
    tabla.Post();
  }
}

// Reads the section again before calculating, so a change made only in memory must be written
// first. The area check comes before the table is emptied: if it ends the request, the earlier
// rows remain.
void LlenaTablaPropiedades(TSeccion& s, ui::DataSet& tabla, bool auxiliar, bool perfil) {
  s.LeeArchivoSec(auxiliar, "", perfil, true);
  comprueba_area_seccion(s);
  escribe_filas_propiedades(s, tabla);
}

// ------------------------------------------------------------------------------------------------
// Handlers of the main window

void TGOLTF1::ParteSiguienteClick() {
  if (SeccionGenerica == nullptr) return;
  // With 3 parts, a step from part 3 is refused and ParteEdicion stays at 3; a section with no
  // parts is refused too.
  if (ParteEdicion >= SeccionGenerica->datos.num_partes) {
    muestra_error_ok(texto_idioma(kTextoUltimaParte));
    return;
  }
  ++ParteEdicion;
  muestra_parte_editor(*this, false);
}

void TGOLTF1::ParteAnteriorClick() {
  if (SeccionGenerica == nullptr) return;
  if (ParteEdicion < 2) {
    muestra_error_ok(texto_idioma(kTextoPrimeraParte));
    return;
  }
  --ParteEdicion;
  muestra_parte_editor(*this, false);
}

void TGOLTF1::ParteSiguienteVerSec1Click() {
  if (SeccionPrincipal == nullptr) return;
  const int N = SeccionPrincipal->datos.num_partes;
  if (ParteActual >= N) {
    muestra_error_ok(texto_idioma(kTextoUltimaParte));
    return;
  }
  ++ParteActual;
  muestra_parte_visor(*this);
  // The viewer's buttons follow the position: going from 2 to 3 in a section of 3 disables "next"
  // and enables "previous". The test above still guards a call that arrives at the end.
  if (ParteActual >= N) ParteSiguienteVerSec1->Enabled = false;
  if (N > 1) ParteAnteriorVerSec1->Enabled = true;
}

void TGOLTF1::ParteAnteriorVerSec1Click() {
  if (SeccionPrincipal == nullptr) return;
  if (ParteActual < 2) {
    muestra_error_ok(texto_idioma(kTextoPrimeraParte));
    return;
  }
  --ParteActual;
  muestra_parte_visor(*this);
  // The mirror of the forward step: reaching part 1 disables "previous", and "next" comes back if
  // there is another part.
  if (ParteActual <= 1) ParteAnteriorVerSec1->Enabled = false;
  if (SeccionPrincipal->datos.num_partes > 1) ParteSiguienteVerSec1->Enabled = true;
}

void TGOLTF1::BorrarParte1Click() {
  if (SeccionGenerica == nullptr) return;
  TSeccion& s = *SeccionGenerica;
  const std::string pregunta =
      texto_idioma(kTextoBorrarParte) + entero_a_texto(ParteEdicion) + "?";
  if (ui::servicios().dialogo_mensaje(pregunta, ui::TipoMensaje::mtConfirmation,
                                      ui::mbOKCancel) != ui::mrOk)
    return;
  seccion& d = s.datos;
  if (d.num_partes < 2) {
    muestra_error_ok(texto_idioma(kTextoUnaParte));
    return;
  }
  if (ParteEdicion < 1 || ParteEdicion > d.num_partes) return;
  // The later parts move down one place together with their laws. Deleting part 2 of 4 copies 3 to
  // 2 and 4 to 3, then clears place 4 and leaves 3 parts.
  for (int i = ParteEdicion + 1; i <= d.num_partes; ++i) {
    d.partes[i - 1] = d.partes[i];
    s.materiales.leyes[i - 1] = s.materiales.leyes[i];
    // A part's law has the part's own number, so the index copied with the part (i) must become i
    // - 1.
    d.partes[i - 1].ley = i - 1;
  }
  d.partes[d.num_partes] = parte{};
  --d.num_partes;
  // The part that took the freed place becomes the current one; after deleting the last, 4 of 4,
  // it is part 3.
  ParteEdicion = std::max(1, std::min(ParteEdicion, d.num_partes));
  dibuja_parte_formulario(s, Image4, ParteEdicion, true);
  dibuja_parte_formulario(s, Image3, 0, true);
  // The name is changed before writing so that the result goes to the page's working file. The
  // writing must precede muestra_parte_editor, which reads the section again to fill the table.
  nombra_archivo_trabajo(s, kSeccionTrabajoGenerica);
  s.EscribeSeccionGolt(true, false);
  s.LeeArchivoSec(false, "", false, true);
  muestra_parte_editor(*this, false);
}

void TGOLTF1::AgnadeLinea1Click() {
  ui::DataSet& t = *ClientDataSet5;
  // Counted before Append so that the new record does not enter the count: 3 rows give the label
  // "4".
  const int filas = t.RecordCount();
  t.Append();
  t.FieldByName("Punto").SetAsString(entero_a_texto(filas + 1));
  t.Post();
  // There is now a row to type in; BorraLinea1Click locks the grid again when the last one goes.
  DBGrid6->ReadOnly = false;
}

void TGOLTF1::BorraLinea1Click() {
  ui::DataSet& t = *ClientDataSet5;
  if (t.RecordCount() > 0) {
    t.Delete();
    // Renumbers from the first row to close the gap: deleting row 2 of 1, 2, 3, 4 leaves 1, 3, 4,
    // which become 1, 2, 3.
    int k = 0;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      t.FieldByName("Punto").SetAsString(entero_a_texto(++k));
      t.Post();
    }
  }
  if (t.RecordCount() == 0) DBGrid6->ReadOnly = true;
}

void TGOLTF1::cdg1Click() {
  if (SeccionGenerica == nullptr) return;
  TSeccion& s = *SeccionGenerica;
  // The working file must be named before the table is filled, because filling it reads the
  // section. The form comes last so that it can select the part's row in the finished table.
  nombra_archivo_trabajo(s, kSeccionTrabajoGenerica);
  LlenaTablaPropiedades(s, *ClientDataSetProp1, true, es_perfil(s));
  CargaDatosFormularioParte(*this, s, ParteEdicion, CheckBoxEditSec1->Checked, true,
                            controles_formulario_editor(*this));
}

// Carries the answers of the ULS table to the plates of SeccionPrincipal and writes the section.
// Rows are taken in table order, so if a part appears twice the later answer stands.
void TGOLTF1::AplicaPosicionAbolladura(ui::DataSet& tabla_elu) {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  // With a filter on, the hidden rows would be skipped. The filter stays off afterwards.
  tabla_elu.SetFiltered(false);
  if (tabla_elu.RecordCount() > 0) {
    for (tabla_elu.First(); !tabla_elu.Eof(); tabla_elu.Next()) {
      int n = 0;
      const std::string texto = recorta(tabla_elu.FieldByName("Parte").AsString());
      const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
      // The whole text must be a number: "3" is taken, while an empty cell or "3a" skips the row.
      if (r.ec != std::errc() || r.ptr != texto.data() + texto.size()) continue;
      // Only an existing thin plate takes an answer.
      if (n < 1 || n > s.datos.num_partes || !s.datos.partes[n].es_chapa) continue;
      // A text equal to neither answer leaves the plate's flag as it was.
      const std::string respuesta = tabla_elu.FieldByName("Pos. Aboll.?").AsString();
      // The flag marks a plate that may buckle: it is then not compact.
      if (respuesta == texto_idioma(kTextoSinAbolladura)) s.datos.partes[n].chapa_compacta = true;
      if (respuesta == texto_idioma(kTextoConAbolladura)) s.datos.partes[n].chapa_compacta = false;
    }
  }
  // Written even when the table has no rows.
  escribe_seccion_clase(s);
}

void TGOLTF1::PreparaClasificacion(ui::DataSet& tabla_elu) {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  // The order matters: the section is read again first, then the compactness file, and the user's
  // answers are applied last so that neither reading replaces them.
  relee_seccion_clase(s);
  s.LeeCompacidad(archivo_compacidad_proyecto());
  AplicaPosicionAbolladura(tabla_elu);
}

void TGOLTF1::ToolButtonELU1Click() {
  // The answers are applied before the class is worked out; without the table the classification
  // still runs, on the section as it stands.
  if (ClientDataSetELU1 != nullptr) PreparaClasificacion(*ClientDataSetELU1);
  ClasedelaSeccion1Click();
}

void TGOLTF1::ToolButton1Click() { ToolButtonELU1Click(); }

void TGOLTF1::Panel36Resize() {
  // A resize can arrive when there is nothing to draw, so the flag, the section and its number of
  // parts are checked first.
  if (!DibujoSeccionActivo || SeccionPrincipal == nullptr) return;
  if (SeccionPrincipal->datos.num_partes < 1) return;
  dibuja_parte_formulario(*SeccionPrincipal, ImageVerSec2, ParteActual, CheckBoxVerSec1->Checked);
}

void TGOLTF1::Panel37Resize() {
  if (!DibujoSeccionActivo || SeccionPrincipal == nullptr) return;
  if (SeccionPrincipal->datos.num_partes < 1) return;
  dibuja_parte_formulario(*SeccionPrincipal, ImageVerSec1, 0, CheckBoxVerSec1->Checked);
}

void TGOLTF1::Panel40Resize() {
  // The editor's pictures have a second switch, SuspendeDibujoSeccion, which the viewer's do not
  // consult.
  if (!DibujoSeccionActivo || SuspendeDibujoSeccion || SeccionGenerica == nullptr) return;
  if (SeccionGenerica->datos.num_partes < 1) return;
  dibuja_parte_formulario(*SeccionGenerica, Image3, 0, CheckBoxEditSec1->Checked);
}

void TGOLTF1::Panel42Resize() {
  if (!DibujoSeccionActivo || SuspendeDibujoSeccion || SeccionGenerica == nullptr) return;
  if (SeccionGenerica->datos.num_partes < 1) return;
  dibuja_parte_formulario(*SeccionGenerica, Image4, ParteEdicion, CheckBoxEditSec1->Checked);
}

void TGOLTF1::DisenaFormularioParte() { enlaza_formulario_parte(*this); }

// Binds the form's two links and the window's own events. The controls must already exist, as they
// are used directly. Binding a second window replaces the links of the first.
void enlaza_formulario_parte(TGOLTF1& v) {
  EnlacesPaginasSeccion& e = enlaces_paginas_seccion();
  TGOLTF1* w = &v;
  // The window that bound the links while it exists, else the program's main window.
  std::weak_ptr<bool> vigencia = v.VigenciaFormularioParte;
  auto ventana = [w, vigencia]() -> TGOLTF1& {
    if (!vigencia.expired()) return *w;
    // With neither window there is no form to fill: this call does not return, so the dereference
    // below is not reached.
    if (GOLTF1 == nullptr) funcion_no_disponible("CargaDatosFormularioParte");
    return *GOLTF1;
  };
  // The editor's section always fills the editor's form (opening a file into the editor shows
  // it read-only there); another section read-only fills the viewer's.
  e.CargaDatosFormularioParte = [ventana](TSeccion& s, int n, bool ejes, bool ver_seccion) {
    TGOLTF1& f = ventana();
    const bool visor = ver_seccion && &s != SeccionGenerica;
    CargaDatosFormularioParte(f, s, n, ejes, ver_seccion,
                              visor ? controles_formulario_visor(f)
                                    : controles_formulario_editor(f));
  };
  // Needs no window, since the caller passes the table to fill.
  e.LlenaTablaPropiedades = [](TSeccion& s, ui::DataSet& t, bool auxiliar, bool perfil) {
    LlenaTablaPropiedades(s, t, auxiliar, perfil);
  };
  // These handlers keep the plain pointer, because they are attached to controls of that same
  // window.
  v.ParteSiguiente->OnClick = [w] { w->ParteSiguienteClick(); };
  v.ParteAnterior->OnClick = [w] { w->ParteAnteriorClick(); };
  v.ParteSiguienteVerSec1->OnClick = [w] { w->ParteSiguienteVerSec1Click(); };
  v.ParteAnteriorVerSec1->OnClick = [w] { w->ParteAnteriorVerSec1Click(); };
  v.BorrarParte1->OnClick = [w] { w->BorrarParte1Click(); };
  v.AgnadeLinea1->OnClick = [w] { w->AgnadeLinea1Click(); };
  v.BorraLinea1->OnClick = [w] { w->BorraLinea1Click(); };
  v.cdg1->OnClick = [w] { w->cdg1Click(); };
  v.Panel36->OnResize = [w] { w->Panel36Resize(); };
  v.Panel37->OnResize = [w] { w->Panel37Resize(); };
  v.Panel40->OnResize = [w] { w->Panel40Resize(); };
  v.Panel42->OnResize = [w] { w->Panel42Resize(); };
}

}  // namespace app
