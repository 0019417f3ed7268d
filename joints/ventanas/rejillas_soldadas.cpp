/*
 * Builds the tables, grids, buttons, images and edits of a welded-joint page, formats its grids
 * and decides which cells of a seam row take typed values. The creation helpers have the owner
 * passed to them create the component, set its properties and hand back the pointer. A grid is
 * wired in order: table, then data source over it, then grid over that source. The cell lists are
 * worked out from the current record of the table, so they hold for that row only and must be
 * asked for again when the row or its symmetry or situation changes.
 */
#include "joints/ventanas/rejillas_soldadas.hpp"

#include <string>
#include <vector>

#include "common/texto.hpp"
#include "joints/ventanas/marco_soldadas.hpp"

namespace joints::rejillas_soldadas {

namespace {

constexpr int kAnchoTexto = 20;

// What the typed cells of the seam grids admit (mm and degrees). The page knows neither the member
// nor the plates its seams join, so the bounds are those of any welded joint of a member: ends and
// gaps within kCotaSoldadura of the group's origin, lengths up to it, and throats up to
// kGargantaMaxima.
ui::Admite coordenada() { return ui::Admite::cualquiera(kCotaSoldadura); }
// Unlike a coordinate, a gap cannot be negative, but zero is admitted.
ui::Admite separacion() { return ui::Admite::no_negativo(kCotaSoldadura); }
ui::Admite angulo() { return ui::Admite::entre(-360.0, 360.0); }
ui::Admite largo() { return ui::Admite::positivo(kCotaSoldadura); }
ui::Admite garganta() { return ui::Admite::positivo(kGargantaMaxima); }

// Whether a symmetry cell says yes: its first letter is the yes text's, as the weld object reads
// it.
bool dice_si(const std::string& celda, const std::string& texto_si) {
  // Both sides are reduced to one upper-case letter, so case and the rest of the word do not
  // matter. An empty cell counts as no, even if the yes text is empty too.
  const std::string c = mayusculas_ansi(caracter(celda, 1));
  return !c.empty() && c == mayusculas_ansi(caracter(texto_si, 1));
}

bool es_alma(ui::DataSet& t) { return situacion_cordon(t) == 1; }

// The cell alignment of the columns of `columnas`.
void alinea_columnas(ui::DBGrid& g, const ConjuntoColumnas& columnas,
                     ui::AlineacionTexto alineacion) {
  // The loop runs over the grid's own columns, so an index in the set beyond the last column is
  // simply ignored.
  for (int i = 0; i < g.Columns.Count(); ++i)
    if (en_conjunto_columnas(i, columnas)) g.Columns[i].Alignment = alineacion;
}

}  // namespace

ui::DataSet* crea_tabla_soldadas(ui::Contenedor& dueno, const char* nombre,
                                 const std::vector<const char*>& campos,
                                 const std::vector<const char*>& enteros) {
  ui::DataSet* d = dueno.crea_componente<ui::DataSet>(nombre);
  for (const char* c : campos) {
    bool entero = false;
    // Wrapping one side in a string compares the names by content; two bare pointers would compare
    // addresses.
    for (const char* e : enteros) entero = entero || std::string(e) == c;
    d->FieldDefs.Add(c, entero ? ui::TipoCampo::ftInteger : ui::TipoCampo::ftString,
                     entero ? 0 : kAnchoTexto);
  }
  // Created only after the loop, when the field list is complete.
  d->CreateDataSet();
  return d;
}

ui::DataSource* crea_fuente(ui::Contenedor& dueno, const char* nombre, ui::DataSet* conjunto) {
  ui::DataSource* f = dueno.crea_componente<ui::DataSource>(nombre);
  f->SetDataSet(conjunto);
  return f;
}

ui::DBGrid* crea_rejilla(ui::Contenedor& dueno, const char* nombre, ui::Control* padre, int l,
                         int t, int w, int h, ui::DataSource* fuente, int ayuda, int etiqueta) {
  ui::DBGrid* g = dueno.crea<ui::DBGrid>(nombre, padre, l, t, w, h);
  g->SetDataSource(fuente);
  g->HelpContext = ayuda;
  g->Tag = etiqueta;
  return g;
}

ui::ToolButton* crea_boton(ui::Contenedor& dueno, const char* nombre, ui::ToolBar* barra,
                           int posicion, int clave_ayuda) {
  // Buttons are 23 wide and sit edge to edge: position 3 starts at 69.
  ui::ToolButton* b = dueno.crea<ui::ToolButton>(nombre, barra, posicion * 23, 2, 23, 22);
  if (clave_ayuda != 0) b->HelpKeyword = std::to_string(clave_ayuda);
  return b;
}

ui::Image* crea_imagen(ui::Contenedor& dueno, const char* nombre, ui::Control* padre, int l,
                       int t, int w, int h, int ayuda) {
  ui::Image* i = dueno.crea<ui::Image>(nombre, padre, l, t, w, h);
  i->HelpContext = ayuda;
  return i;
}

ui::LabeledEdit* crea_edit(ui::Contenedor& dueno, const char* nombre, ui::Control* padre, int l,
                           int t, const char* rotulo) {
  ui::LabeledEdit* e = dueno.crea<ui::LabeledEdit>(nombre, padre, l, t, 80, 21);
  e->EditLabel.Caption = rotulo;
  return e;
}

void formatea_rejilla(ui::DBGrid& g, int ancho, ui::AlineacionTexto alineacion) {
  for (int i = 0; i < g.Columns.Count(); ++i) {
    ui::Columna& c = g.Columns[i];
    c.Width = ancho;
    c.Alignment = alineacion;
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
  }
}

ConjuntoColumnas todas(const ui::DBGrid& g) {
  ConjuntoColumnas c;
  for (int i = 0; i < g.Columns.Count(); ++i) c.insert(i);
  return c;
}

// Both ends are included: 3 to 5 gives {3, 4, 5}. A start above the end gives an empty set.
ConjuntoColumnas rango(int desde, int hasta) {
  ConjuntoColumnas c;
  for (int i = desde; i <= hasta; ++i) c.insert(i);
  return c;
}

// The general format comes first because it sets the alignment of every column; run later, it
// would undo the centring of columns 0 and 5.
void formatea_resultados(ui::DBGrid& g, const ConjuntoColumnas& ocultas, bool ok_en_negrita) {
  formatea_rejilla(g, 100, ui::AlineacionTexto::taRightJustify);
  alinea_columnas(g, {0, 5}, ui::AlineacionTexto::taCenter);
  colorea_columnas_rejilla({}, todas(g), g);
  oculta_columnas_rejilla(g, ocultas);
  // Column 5 exists only when the grid has at least six columns.
  if (ok_en_negrita && g.Columns.Count() > 5) {
    g.Columns[5].Font.Bold = true;
    g.Columns[5].Title.Font.Bold = true;
  }
}

void formatea_lateral(ui::DBGrid& g, const ConjuntoColumnas& grises,
                      const ConjuntoColumnas& ocultas, const ConjuntoColumnas& azules) {
  formatea_rejilla(g, 70, ui::AlineacionTexto::taRightJustify);
  alinea_columnas(g, {0, 1, 8}, ui::AlineacionTexto::taCenter);
  colorea_columnas_rejilla(azules, grises, g);
  oculta_columnas_rejilla(g, ocultas);
}

void reparte_paneles(ui::Panel& base, ui::Panel& p1, ui::Panel& p2, ui::Panel& p3) {
  // Integer division keeps the three panels square and equal: a base 500 wide gives 166 each, at
  // 0, 166 and 332, leaving 2 unused at the right.
  const int h = base.Width / 3;
  base.Height = h;
  int izquierda = 0;
  for (ui::Panel* p : {&p1, &p2, &p3}) {
    p->SetBounds(izquierda, 0, h, h);
    izquierda += h;
  }
}

std::vector<CeldaCordon> celdas_frontal(ui::DataSet& t, const std::string& texto_si) {
  std::vector<CeldaCordon> c = {{"z0 [mm]", coordenada()}};
  // The gap is typed only for a symmetric seam, so the row has five cells with symmetry and four
  // without.
  if (dice_si(t.FieldByName("Simetria").AsString(), texto_si))
    c.push_back({"e [mm]", separacion()});
  c.push_back({"alpha", angulo()});
  c.push_back({"L [mm]", largo()});
  c.push_back({"a [mm]", garganta()});
  return c;
}

int situacion_cordon(ui::DataSet& t) {
  const ui::Campo& c = t.FieldByName("SitInteger");
  // A null situation reads as 0, which sends the row down the non-web branch of the side cells.
  return c.IsNull() ? 0 : c.AsInteger();
}

std::vector<CeldaCordon> celdas_lateral(ui::DataSet& t, const std::string& texto_si) {
  std::vector<CeldaCordon> c = {{"xi [mm]", coordenada()}};
  // A web seam (situation 1) is placed by three coordinates and beta, six cells in all, and its
  // symmetry is not consulted. Any other situation takes gamma, plus the gap when symmetric: five
  // cells or four.
  if (es_alma(t)) {
    c.push_back({"yi [mm]", coordenada()});
    c.push_back({"zi [mm]", coordenada()});
    c.push_back({"beta", angulo()});
  } else {
    if (dice_si(t.FieldByName("Simetria").AsString(), texto_si))
      c.push_back({"e [mm]", separacion()});
    c.push_back({"gamma", angulo()});
  }
  c.push_back({"L [mm]", largo()});
  c.push_back({"a [mm]", garganta()});
  return c;
}

}  // namespace joints::rejillas_soldadas
