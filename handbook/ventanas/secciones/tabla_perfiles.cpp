// Catalogues of hot-rolled steel profiles: table reader, grid layout by series and the limits of
// the shear-area variant.

#include "handbook/ventanas/secciones/tabla_perfiles.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"
#include "handbook/ventanas/textos_idioma.hpp"

namespace app {

namespace {

// Log of the header searches, in the current folder.
constexpr const char* kLogCabeceras = "RUd.LOG";

// Values a profile line carries after its designation, by format.
constexpr int kValoresIHU = 29;
// Values fill fields 1 to 37, which with the designation in field 0 makes up the whole 38-field
// table; the shorter format leaves fields 30 to 37 unset.
constexpr int kValoresAngular = 37;

// `mayuscula` must be an ASCII capital, as the small letter is computed from it. An empty text or
// a character of several bytes is never a match.
bool es_letra(const std::string& letra, char mayuscula) {
  return letra.size() == 1 && (letra[0] == mayuscula || letra[0] == mayuscula - 'A' + 'a');
}

// The values of the line after the designation: split wherever a character up to the blank
// stands; only the first `cuenta` are kept, and those the line lacks read "x".
std::vector<std::string> valores_linea(std::string_view resto, int cuenta) {
  std::vector<std::string> v;
  std::size_t i = 0;
  while (i < resto.size() && static_cast<int>(v.size()) < cuenta) {
    while (i < resto.size() && static_cast<unsigned char>(resto[i]) <= ' ') ++i;
    if (i >= resto.size()) break;
    std::size_t fin = i;
    while (fin < resto.size() && static_cast<unsigned char>(resto[fin]) > ' ') ++fin;
    v.emplace_back(resto.substr(i, fin - i));
    i = fin;
  }
  // With `cuenta` 4, "10 20 30" gives "10", "20", "30", "x". The filler is not a number, so
  // numeric fields fall to their default, while a text field shows the "x" itself.
  v.resize(static_cast<std::size_t>(cuenta), "x");
  return v;
}

double numero_o(const std::string& valor, double defecto) {
  double x = 0.0;
  bool ok = false;
  lee_real_flag(valor, x, ok);
  return ok ? x : defecto;
}

// Stores value `i` (field i, from 1) of a line by the rules of its format.
void guarda_valor(ui::DataSet& perfiles, int i, const std::string& valor,
                  FormatoTablaPerfiles formato) {
  ui::Campo& campo = perfiles.Fields[i];
  // The field number alone decides the rule, since value i always goes to field i. In an I, H or U
  // line a missing value 2 is stored as -1000, a missing value 12 as 0 and a missing value 11 as
  // the text "x".
  const bool angular = formato == FormatoTablaPerfiles::Angular;
  const bool texto = angular ? (i == 30 || i == 34) : i == 11;
  const bool cero = angular ? ((i >= 31 && i <= 33) || i >= 35) : (i == 12 || i == 13);
  if (texto)
    campo.SetAsString(recorta(valor));
  else
    campo.SetAsFloat(numero_o(valor, cero ? 0.0 : VALOR_PERFIL_ILEGIBLE));
}

// The file's name without folder and extension.
std::string nombre_sin_extension(const std::string& ruta) {
  std::string nombre = ruta;
  // The folder goes first, so that a dot in a folder name cannot be taken for the extension:
  // "a.b\IPE.bmp" gives "IPE".
  const std::size_t barra = nombre.find_last_of("\\/");
  if (barra != std::string::npos) nombre.erase(0, barra + 1);
  const std::size_t punto = nombre.rfind('.');
  if (punto != std::string::npos) nombre.erase(punto);
  return nombre;
}

}  // namespace

ConjuntoColumnas columnas_en_rangos(std::initializer_list<std::pair<int, int>> rangos) {
  ConjuntoColumnas c;
  for (const auto& [desde, hasta] : rangos)
    for (int i = desde; i <= hasta; ++i) c.insert(i);
  return c;
}

void define_campos_perfiles(ui::DataSet& perfiles) {
  // The order of definition fixes the numbers by which the reader, the grids and
  // dimensiones_perfil address the fields; a field inserted in the middle would shift them all.
  for (int i = 0; i < NUMERO_CAMPOS_PERFILES; ++i) {
    const std::string_view nombre = CAMPOS_PERFILES[i];
    if (i == 0)
      perfiles.FieldDefs.Add(nombre, ui::TipoCampo::ftString, 25);
    else if (i == 11)
      perfiles.FieldDefs.Add(nombre, ui::TipoCampo::ftString, 12);
    else if (i == 30 || i == 34)
      perfiles.FieldDefs.Add(nombre, ui::TipoCampo::ftString, 20);
    else
      perfiles.FieldDefs.Add(nombre, ui::TipoCampo::ftFloat);
  }
  perfiles.CreateDataSet();
}

DisposicionSerie disposicion_serie(const std::string& dibujo) {
  const std::string nombre = nombre_sin_extension(dibujo);
  DisposicionSerie d;
  if (nombre.empty()) return d;
  const std::string primera = copia(nombre, 1, 1);
  const std::string ultima = copia(nombre, longitud(nombre), 1);
  // "IPN" and "UPN" count as tapered, "IPE" and "HEB" as parallel. For angles a final "I" is
  // tested instead.
  const bool conicas = es_letra(ultima, 'N');
  // I and H sections give the bolt distances p of their flanges, U sections the distances e; the
  // U properties grid keeps two more columns.
  const bool ih = es_letra(primera, 'H') || es_letra(primera, 'I');

  if (ih || es_letra(primera, 'U')) {
    d.carga = true;
    d.bloque_titulos = "[DBGrid1]";
    d.titulo_12 = ih ? "pmax [mm]" : "emax [mm]";
    d.titulo_13 = ih ? "pmin [mm]" : "emin [mm]";
    d.ocultas_propiedades = columnas_en_rangos({{1, 7}, {9, 15}, {ih ? 28 : 30, 37}});
    // Tapered series show column 7 (r2) and hide 9 (hi); parallel ones do the reverse. Both hide
    // the area, column 8, which the properties grid shows.
    d.ocultas_dimensiones =
        conicas ? columnas_en_rangos({{8, 9}, {16, 37}}) : columnas_en_rangos({{7, 8}, {16, 37}});
  } else if (es_letra(primera, 'L')) {
    d.carga = true;
    d.bloque_titulos = "[DBGrid1L]";
    d.formato = FormatoTablaPerfiles::Angular;
    if (es_letra(ultima, 'I')) {
      d.ocultas_dimensiones = columnas_en_rangos({{7, 7}, {17, 29}});
      d.ocultas_propiedades = columnas_en_rangos({{1, 6}, {8, 16}, {29, 37}});
    } else {
      // Equal angles hide more than unequal ones, among them column 3, the second leg size b.
      d.ocultas_dimensiones =
          columnas_en_rangos({{3, 3}, {7, 7}, {9, 9}, {11, 11}, {14, 14}, {17, 29}, {34, 37}});
      d.ocultas_propiedades = columnas_en_rangos({{1, 6}, {8, 16}, {20, 22}, {28, 37}});
    }
  }
  return d;
}

void lee_tabla_perfiles(const std::string& tabla, const std::string& cabecera,
                        ui::DataSet& perfiles, const std::string& dibujo, ui::Image& dimensiones,
                        int ancho_designacion, FormatoTablaPerfiles formato) {
  TArchivoTexto f;
  abre_lectura(f, tabla);
  // The opener has shown why; the request ends here, before the table loses its rows.
  if (!f.abierto()) detiene_programa();
  // Opening the file and finding the header come before the rows are emptied, so a failure in
  // either leaves the table as it was. The search also leaves the file at the first profile line.
  cabecera_log(cabecera, f, kLogCabeceras);
  perfiles.EmptyDataSet();
  dimensiones.Picture.LoadFromFile(dibujo);

  const int cuenta = formato == FormatoTablaPerfiles::Angular ? kValoresAngular : kValoresIHU;
  // N = 12 takes characters 1 to 11 as designation and reads values from character 12. An N below
  // 1 is raised to 1, which gives an empty designation and values from the start of the line.
  const int ancho = ancho_designacion > 1 ? ancho_designacion : 1;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    // The mark is looked for before a record is appended, so its line adds none. Any other line
    // does, even a blank one, which would give an empty designation and unreadable numbers.
    if (contiene(linea, "EOCab")) break;
    perfiles.Append();
    perfiles.Fields[0].SetAsString(recorta(copia(linea, 1, ancho - 1)));
    const std::vector<std::string> valores = valores_linea(copia_desde(linea, ancho), cuenta);
    for (int i = 1; i <= cuenta; ++i)
      guarda_valor(perfiles, i, valores[static_cast<std::size_t>(i - 1)], formato);
    perfiles.Post();
  }
  f.cierra();
}

void carga_serie_perfiles(const std::string& tabla, const std::string& cabecera,
                          ui::DataSet& perfiles, const std::string& dibujo,
                          ui::Image& dimensiones, int ancho_designacion,
                          ui::DBGrid& rejilla_dimensiones, ui::DBGrid& rejilla_propiedades,
                          const std::string& archivo_idioma) {
  const DisposicionSerie d = disposicion_serie(dibujo);
  if (!d.carga) return;
  // Both grids take the same titles because they number their columns alike; they differ only in
  // the columns hidden afterwards.
  lee_tabla_a_dbgrid(archivo_idioma, d.bloque_titulos, rejilla_dimensiones);
  lee_tabla_a_dbgrid(archivo_idioma, d.bloque_titulos, rejilla_propiedades);
  // Both titles are set together, so testing the first is enough. Angles leave them empty and keep
  // those of the language block. The count guards the access to column 13.
  if (!d.titulo_12.empty() && rejilla_dimensiones.Columns.Count() > 13) {
    rejilla_dimensiones.Columns[12].Title.Caption = d.titulo_12;
    rejilla_dimensiones.Columns[13].Title.Caption = d.titulo_13;
  }
  oculta_columnas_rejilla(d.ocultas_propiedades, rejilla_propiedades);
  oculta_columnas_rejilla(d.ocultas_dimensiones, rejilla_dimensiones);
  lee_tabla_perfiles(tabla, cabecera, perfiles, dibujo, dimensiones, ancho_designacion, d.formato);
}

std::string serie_designacion(const std::string& designacion) {
  const std::string limpia = recorta(designacion);
  const std::size_t blanco = limpia.find(' ');
  std::string serie = blanco == std::string::npos ? limpia : limpia.substr(0, blanco);
  if (empieza_por(serie, "UC")) serie = "HUC";
  return serie;
}

int tipo_perfil_serie(const std::string& serie) {
  // An empty series has no letters to test and takes the default type. Otherwise "HEB" gives 0,
  // "IPN" 1, "UPE" 2, "UPN" 3 and "L" 4.
  if (serie.empty()) return PERFIL_I_PARALELO;
  const std::string primera = copia(serie, 1, 1);
  const bool n_final = copia(serie, longitud(serie), 1) == "N";
  if (es_letra(primera, 'L')) return PERFIL_ANGULAR;
  if (primera == "U") return n_final ? PERFIL_UPN : PERFIL_U_PARALELO;
  return n_final ? PERFIL_IPN : PERFIL_I_PARALELO;
}

DimensionesPerfil dimensiones_perfil(const ui::DataSet& perfiles) {
  DimensionesPerfil p;
  // Values leave here in mm, as the catalogue has them, and an unreadable one stays -1000.
  // franjas_perfil works in m, so its caller must convert them in between.
  const auto mm = [&perfiles](int i) { return perfiles.Fields[i].AsFloat(); };
  p.designacion = perfiles.Fields[0].AsString();
  p.serie = serie_designacion(p.designacion);
  p.tipo = tipo_perfil_serie(p.serie);
  p.h = mm(2);
  p.b = mm(3);
  p.tw = mm(4);
  if (p.tipo == PERFIL_ANGULAR) {
    p.tf = p.tw;
    p.r = mm(5);
    p.r2 = mm(6);
  } else {
    p.tf = mm(5);
    p.r = mm(6);
    p.r2 = mm(7);
    p.d = mm(10);
  }
  return p;
}

FranjasPerfil franjas_perfil(int tipo, double h, double tw, double tf, double r, double d) {
  // Depth of the root fillet's arc measured across the web for a flange of slope s.
  const auto raiz_conica = [r](double s) {
    // The cosine equals the sine of the flange's slope angle, s / sqrt(1 + s²). A slope of 0.14
    // gives about 0.861 r, and a slope of 0 would give the full r of a parallel flange.
    return r * (1.0 - std::cos(std::numbers::pi / 2.0 - std::atan(s)));
  };
  FranjasPerfil f;
  switch (tipo) {
    case PERFIL_I_PARALELO:
      // For h 0.300, tw 0.0071, tf 0.0107 and r 0.015 the web runs to ±0.01855 and the band to
      // ±0.1243.
      f.alma_superior = r + tw / 2.0;
      f.alma_inferior = -f.alma_superior;
      f.banda_superior = h / 2.0 - tf - r;
      f.banda_inferior = -f.banda_superior;
      break;
    case PERFIL_IPN:
      f.alma_superior = raiz_conica(0.14) + tw / 2.0;
      f.alma_inferior = -f.alma_superior;
      break;
    case PERFIL_U_PARALELO:
      f.alma_superior = r + tw;
      // The web lies at one edge of the profile, so only the inner side needs a real limit; -1 m
      // leaves the outer side open.
      f.alma_inferior = -1.0;
      break;
    case PERFIL_UPN:
      // A height of exactly 0.300 m still takes the slope 0.08.
      f.alma_superior = tw + raiz_conica(h > 0.300 ? 0.05 : 0.08);
      f.alma_inferior = -1.0;
      break;
    case PERFIL_ANGULAR:
      f.alma_superior = r + tw;
      f.alma_inferior = -1.0;
      f.banda_superior = 1.0;
      f.banda_inferior = -(tw + r);
      break;
    default: break;
  }
  // Types 1 to 3 share this band, and the range test depends on their constants being consecutive.
  // An unknown type passes through with all four limits at 0.
  if (tipo >= PERFIL_IPN && tipo <= PERFIL_UPN) {
    f.banda_superior = d / 2.0;
    f.banda_inferior = -d / 2.0;
  }
  return f;
}

}  // namespace app
