#include "drawings/detailing/cuadro_despiece.hpp"

#include <algorithm>
#include <cctype>
#include <numbers>
#include <vector>

#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/resultado_es.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

std::string TipoCuadro;
double XOrigenCuadro = 0.0;
double YOrigenCuadro = 0.0;
std::string TipoAcero;
TablaFija<double, 1, kMaximoColumnasDiametro> SumaLongitudDiametro;
std::vector<int> DiametrosCuadro;

namespace {

// One character width of the table grid (text height 0.1 × width factor 1.0).
constexpr double kC = 0.1;
// The diameter columns every measurement table has.
constexpr int kDiametros[8] = {6, 8, 10, 12, 16, 20, 25, 32};

// Right edge of the bar schedule's FORMA column and of the whole table.
constexpr double kFinForma = 57 * kC + 2.05;
constexpr double kFinDespiece = kFinForma + 25 * kC;
// Right edge of the measurement table and of its diameter columns with the eight columns; each
// further diameter's column (1.0 wide) moves both, and the Observaciones column, to the right.
constexpr double kFinMedicion = 129 * kC;
constexpr double kFinDiametros = 10.4;

// The width the diameter columns past the eight add to the measurement table.
double ancho_extra_medicion() { return static_cast<double>(DiametrosCuadro.size()) - 8.0; }

// Index 0 … of a diameter among the columns of the table, -1 for one without a column.
int indice_diametro(int d) {
  for (std::size_t k = 0; k < DiametrosCuadro.size(); ++k)
    if (DiametrosCuadro[k] == d) return static_cast<int>(k);
  return -1;
}

// The title cell of a diameter's column, 10 characters wide: "Ø" and the diameter ending two
// characters before the column's right edge (three for a diameter below 12).
std::string titulo_columna_diametro(int d) {
  const std::string titulo = "Ø" + std::to_string(d);
  return d < 12 ? alinea_derecha(titulo, 7) + "   " : alinea_derecha(titulo, 8) + "  ";
}

// Texts 0.1 high, width factor 1, angle 0, in `color` (also the seventh integer).
void prepara_texto(Reg_AtribDXF& a, int color) {
  a.AlturaTexto = 0.1;
  a.FactorAncho = 1.0;
  a.AnguloTexto = 0.0;
  a.Entero2 = color;
  a.Entero7 = color;
  a.Entero9 = -3;
}

void texto(TArchivoTexto& f, Reg_AtribDXF& a, int color, const std::string& t, double x,
           double y) {
  prepara_texto(a, color);
  escribe_texto_dxf(f, t, a, x, y);
}

void linea(TArchivoTexto& f, Reg_AtribDXF& a, int color, double x1, double y1, double x2,
           double y2) {
  prepara_texto(a, color);
  a.Entero4 = 1;
  escribe_linea_dxf(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// One position of the listing.
struct FilaCuadro {
  std::string etiqueta;
  int numero = 0;  // the label's number (12a gives 12)
  int cantidad = 0;
  int diametro = 0;
  double longitud = 0.0;
  double total = 0.0;
  int tipo = 0;
  double anclaje = 0.0;
  int valores = 0;
};

// The number of a position label: the label, or the label without its last character.
bool numero_posicion(const std::string& etiqueta, int& numero) {
  if (convierte_entero(etiqueta, numero)) return true;
  return etiqueta.size() > 1 && convierte_entero(etiqueta.substr(0, etiqueta.size() - 1), numero);
}

// The eight fields of a field line; false when one is missing or not a number.
bool lee_campos_fila(const std::string& linea, FilaCuadro& r) {
  int n = 0;
  TCampos c;
  separa_campos_linea_planos(linea, ' ', n, c);
  if (n < 8) return false;
  r.etiqueta = c[1];
  return numero_posicion(c[1], r.numero) && convierte_entero(c[2], r.cantidad) &&
         convierte_entero(c[3], r.diametro) && convierte_real(c[4], r.longitud) &&
         convierte_real(c[5], r.total) && convierte_entero(c[6], r.tipo) &&
         convierte_real(c[7], r.anclaje) && convierte_entero(c[8], r.valores) &&
         r.valores >= 0 && r.valores <= 20;
}

// Reads `n` reals from the next line on into v (or, with `guarda` false, only passes them); the
// rest of the line of the last value is skipped, and with n = 0 one line. False when the listing
// ends before them or one is not a number.
bool lee_valores_fila(TArchivoTexto& f, int n, ValoresForma& v, bool guarda) {
  if (n == 0) {
    f.salta_linea();
    return true;
  }
  int leidos = 0;
  while (leidos < n) {
    if (f.fin_archivo()) return false;
    int m = 0;
    TCampos c;
    separa_campos_linea_planos(f.lee_linea(), ' ', m, c);
    for (int i = 1; i <= m && leidos < n; ++i) {
      double valor = 0.0;
      if (!convierte_real(c[i], valor)) return false;
      ++leidos;
      if (guarda) v[leidos] = valor;
    }
  }
  return true;
}

bool linea_en_blanco(const std::string& l) {
  for (char ch : l)
    if (!std::isspace(static_cast<unsigned char>(ch))) return false;
  return true;
}

// Whether the table takes the position: letter "T" every one, "C" those below 10, another none.
bool posicion_elegida(const FilaCuadro& r, const std::string& letra) {
  return letra == "T" || (letra == "C" && r.numero < 10);
}

// The diameter columns of a measurement table over `archivo`: the eight of every table and each
// further diameter of a row it draws (up to the rows' first fault, where the table's rows end),
// in increasing order, at most kMaximoColumnasDiametro.
std::vector<int> columnas_diametro(const std::string& archivo, const std::string& letra) {
  std::vector<int> columnas(std::begin(kDiametros), std::end(kDiametros));
  TArchivoTexto l;
  l.asigna(archivo);
  if (!l.abre_lectura()) {
    resultado_es();  // the table body tells of the listing that does not open
    return columnas;
  }
  l.salta_lineas(2);
  ValoresForma v;
  while (!l.fin_archivo()) {
    const std::string campos = l.lee_linea();
    if (linea_en_blanco(campos)) continue;
    FilaCuadro r;
    if (!lee_campos_fila(campos, r) || !lee_valores_fila(l, r.valores, v, false)) break;
    if (!posicion_elegida(r, letra) || !(r.total > 0.0) || r.diametro <= 0 ||
        std::find(columnas.begin(), columnas.end(), r.diametro) != columnas.end())
      continue;
    if (static_cast<int>(columnas.size()) == kMaximoColumnasDiametro) break;
    columnas.push_back(r.diametro);
  }
  l.cierra();
  std::sort(columnas.begin(), columnas.end());
  return columnas;
}

std::string texto_pie(double valor) { return formatea_fijo(valor, 2).substr(0, 20); }

void cabecera_despiece(TArchivoTexto& f, Reg_AtribDXF& a, double x, double& y) {
  texto(f, a, 1,
        "        Elementos           Pos   Cant   Ø    Long.   Total-        FORMA      ", x, y);
  texto(f, a, 1, "   Observaciones         ", x + kFinForma, y);
  texto(f, a, 1, "                          Nro               m     Long. ", x, y - 0.17);
  linea(f, a, 5, x, y + 0.2, x + kFinDespiece, y + 0.2);
  linea(f, a, 5, x, y - 0.25, x + kFinDespiece, y - 0.25);
  y += 0.2;
}

void cabecera_medicion(TArchivoTexto& f, Reg_AtribDXF& a, double x, double& y) {
  const double extra = ancho_extra_medicion();
  texto(f, a, 1, " Pos   Cant   Ø    Long. ", x, y);
  texto(f, a, 1, "                   Long. total (m)  " + TipoAcero + "                       ",
        x + 24 * kC, y);
  std::string titulos = " Nro                 m  ";
  for (int d : DiametrosCuadro) titulos += titulo_columna_diametro(d);
  texto(f, a, 1, titulos + "  ", x, y - 0.2);
  texto(f, a, 1, "    Observaciones         ", x + 103 * kC + extra, y - 0.18);
  linea(f, a, 1, x, y + 0.2, x + kFinMedicion + extra, y + 0.2);
  linea(f, a, 1, x, y - 0.25, x + kFinMedicion + extra, y - 0.25);
  linea(f, a, 1, x + 24 * kC, y - 0.05, x + 104 * kC + extra, y - 0.05);
  y -= 0.5;
}

void fila_despiece(TArchivoTexto& f, Reg_AtribDXF& a, double x, double& y, const FilaCuadro& r,
                   const std::string& elemento, const ValoresForma& v, const std::string& base,
                   int n) {
  a.Capa = kCapaCuadroDespiece;
  a.Entero3 = 1;
  if (!elemento.empty()) texto(f, a, 1, " " + elemento, x + 0.15, y);
  double xt = x + 0.15 + 25 * kC;
  texto(f, a, 1, r.etiqueta, xt, y);
  xt += 6 * kC;
  texto(f, a, 1, std::to_string(r.cantidad), xt, y);
  xt += 6 * kC;
  texto(f, a, 1, std::to_string(r.diametro), xt, y);
  xt += 4 * kC;
  texto(f, a, 1, formatea_fijo(r.longitud, 2), xt, y);
  xt += 8 * kC;
  texto(f, a, 1, formatea_fijo(r.total, 2), xt, y);
  linea(f, a, 1, x, y - 0.45, x + 57 * kC, y - 0.45);
  prepara_texto(a, 1);
  dibuja_forma_barra_dxf(f, base, a, x + 57 * kC + 0.2, y - 0.35, r.tipo, 0.5, 0.15, v, r.anclaje,
                         r.etiqueta, n);
  // The sketch leaves its own attributes (type 100 its layer): the table's are set again.
  a.Capa = kCapaCuadroDespiece;
  a.Entero3 = 1;
  linea(f, a, 1, x + kFinForma, y - 0.45, x + kFinDespiece, y - 0.45);
  y -= 0.8;
}

void fila_medicion(TArchivoTexto& f, Reg_AtribDXF& a, double x, double& y, const FilaCuadro& r) {
  a.Capa = kCapaCuadroDespiece;
  texto(f, a, 1, r.etiqueta, x + 0.15, y);
  texto(f, a, 1, std::to_string(r.cantidad), x + 0.15 + 6 * kC, y);
  texto(f, a, 1, std::to_string(r.diametro), x + 0.15 + 12 * kC, y);
  texto(f, a, 1, formatea_fijo(r.longitud, 2), x + 0.15 + 16 * kC, y);
  const int k = indice_diametro(r.diametro);
  // A diameter without a column of the table is neither written in one nor summed.
  if (k >= 0) {
    const std::string total = formatea_fijo(r.total, 2);
    texto(f, a, 1, total, x + 1.75 + (8 + 10 * k) * kC, y);
    double escrito = 0.0;
    convierte_real(total, escrito);
    SumaLongitudDiametro[k + 1] += escrito;
  }
  linea(f, a, 1, x, y - 0.1, x + kFinMedicion + ancho_extra_medicion(), y - 0.1);
  y -= 0.3;
}

void cierre_despiece(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y_t, double& y) {
  const double y_e = y;
  linea(f, a, 5, x + 5.7, y_e + 0.35, x + 7.75, y_e + 0.35);
  const struct {
    double dx;
    int color;
  } verticales[] = {{0, 5},          {25 * kC, 5},   {31 * kC, 1},   {37 * kC, 1},
                    {41 * kC, 1},    {49 * kC, 1},   {57 * kC, 1},   {kFinForma, 1},
                    {kFinDespiece, 5}};
  for (const auto& v : verticales)
    linea(f, a, v.color, x + v.dx, y_t + 0.2, x + v.dx, y_e + 0.35);
  y = y_e + 0.35;
}

void pie_medicion(TArchivoTexto& f, Reg_AtribDXF& a, double x, double& y) {
  const double y_f = y;
  texto(f, a, 1, "  Suma L por Ø (m)   ", x, y_f);
  texto(f, a, 1, "  Kg / m             ", x, y_f - 0.3);
  texto(f, a, 1, "  Suma Kg por Ø      ", x, y_f - 0.6);
  const double fin = x + kFinMedicion + ancho_extra_medicion();
  double total = 0.0;
  for (std::size_t k = 0; k < DiametrosCuadro.size(); ++k) {
    const double s = SumaLongitudDiametro[static_cast<int>(k) + 1];
    if (!(s > 0.0)) continue;
    const double xk = x + (25 + 10 * static_cast<double>(k)) * kC;
    const double w = peso_por_metro_cuadro(DiametrosCuadro[k]);
    texto(f, a, 1, texto_pie(s), xk, y_f);
    linea(f, a, 1, x, y_f - 0.1, fin, y_f - 0.1);
    texto(f, a, 1, texto_pie(w), xk, y_f - 0.3);
    linea(f, a, 1, x, y_f - 0.4, fin, y_f - 0.4);
    texto(f, a, 1, texto_pie(w * s), xk, y_f - 0.6);
    linea(f, a, 1, x, y_f - 0.7, fin, y_f - 0.7);
    total += w * s;
  }
  y = y_f - 0.6;
  linea(f, a, 1, x, y_f - 1.0, fin, y_f - 1.0);
  texto(f, a, 1, "  Suma  :            ", x, y_f - 1.2);
  texto(f, a, 1, texto_pie(total) + "  Kg  " + TipoAcero, x + 21 * kC, y_f - 1.2);
}

void cierre_medicion(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y_t, double& y) {
  const double y_e = y;
  const double extra = ancho_extra_medicion();
  for (double dx : {0.0, kFinDiametros + extra, kFinMedicion + extra})
    linea(f, a, 1, x + dx, y_t + 0.2, x + dx, y_e - 0.1);
  for (double dx : {0.6, 1.2, 1.6, 2.4}) linea(f, a, 1, x + dx, y_t + 0.2, x + dx, y_e + 0.8);
  for (std::size_t k = 1; k < DiametrosCuadro.size(); ++k)
    linea(f, a, 1, x + 2.4 + static_cast<double>(k), y_t - 0.05, x + 2.4 + static_cast<double>(k),
          y_e - 0.1);
  y = y_e - 0.1;
}

// The element name of the bar schedule's first row: n, "Estribo" + n while the menu's abutment
// group has an entry chosen, "Muro" + n while its type-wall group has one.
std::string nombre_elemento(int n) {
  std::string nombre = std::to_string(n);
  if (EntradaMenuPlanos >= 0 && GrupoMenuPlanos == 8) nombre = "Estribo" + nombre;
  if (EntradaMenuPlanos >= 0 && GrupoMenuPlanos == 11) nombre = "Muro" + std::to_string(n);
  return nombre;
}

void genera_cuadro(const std::string& base, int n, double x, double& y, const std::string& letra,
                   TArchivoTexto& f) {
  const double y_t = y;
  escribe_mensaje_menu("espere un momento");
  ValoresForma v;
  dibuja_cuadro_despiece(f, AtributosDXF, x, y, v, base, n, letra);
  if (TipoCuadro == "DESPIECE") {
    cierre_despiece(f, AtributosDXF, x, y_t, y);
  } else {
    pie_medicion(f, AtributosDXF, x, y);
    cierre_medicion(f, AtributosDXF, x, y_t, y);
  }
  escribe_mensaje_menu("Cuadro Generado");
}

}  // namespace

double peso_por_metro_cuadro(int diametro) {
  const double d = diametro;
  return std::numbers::pi * d * d / 4.0 * 0.785 / 100.0;
}

void genera_cuadro_despiece(int n, double& x, double& y, const std::string& letra,
                            TArchivoTexto& f) {
  genera_cuadro(BaseObra + "Med" + std::to_string(n), n, x, y, letra, f);
}

void genera_cuadro_despiece_muro(const std::string& base, int n, double& x, double& y,
                                 const std::string& letra, TArchivoTexto& f) {
  genera_cuadro(base, n, x, y, letra, f);
}

void dibuja_cuadro_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double& y,
                            ValoresForma& v, const std::string& base, int n,
                            const std::string& letra) {
  int tercero = 0, cuarto = 0, acero = 0;
  lee_materiales_despiece(tercero, cuarto, acero);
  TipoAcero = acero > 5000 ? "B 500 S" : "B 400 S";
  // Cleared before the listing is opened: a missing listing leaves a zero foot, never the sums
  // of the previous table.
  SumaLongitudDiametro.llena(0.0);

  const std::string archivo = base + ".txt";
  const bool despiece = TipoCuadro == "DESPIECE";
  DiametrosCuadro = despiece ? std::vector<int>(std::begin(kDiametros), std::end(kDiametros))
                             : columnas_diametro(archivo, letra);
  TArchivoTexto l;
  if (!abre_lectura_avisando_planos(l, archivo)) return;
  for (int i = 1; i <= 20; ++i) v[i] = 0.0;

  if (despiece) {
    cabecera_despiece(f, atrib, x, y);
    y -= 0.8;
  } else {
    cabecera_medicion(f, atrib, x, y);
  }
  std::string elemento = despiece ? nombre_elemento(n) : "";

  l.salta_lineas(2);
  while (!l.fin_archivo()) {
    const std::string campos = l.lee_linea();
    if (linea_en_blanco(campos)) continue;
    FilaCuadro r;
    const bool legible = lee_campos_fila(campos, r);
    const bool dibujada = legible && posicion_elegida(r, letra);
    if (legible && dibujada) {
      escribe_mensaje_menu("Dibujando posición " + r.etiqueta);
      escribe_mensaje_menu("Este proceso puede tardar minutos");
      if (r.numero == 10) escribe_mensaje_menu("Este proceso puede tardar minutos");
    }
    if (!legible || !lee_valores_fila(l, r.valores, v, dibujada)) {
      escribe_error_formato_menu(106, archivo);
      break;
    }
    if (!dibujada || !(r.total > 0.0)) continue;
    if (despiece) {
      fila_despiece(f, atrib, x, y, r, elemento, v, base, n);
      elemento.clear();
    } else {
      fila_medicion(f, atrib, x, y, r);
    }
  }
  l.cierra();
}
