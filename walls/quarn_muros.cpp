// The measurement items (".uni" and description file) and the Quarn work file of a wall.

#include "walls/quarn_muros.hpp"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "walls/bloque_datos_muros.hpp"

namespace walls {

namespace {

// The log name handed to the header search (not used by it).
const std::string kLogQuarn = "RUD.LOG";

constexpr int kCaracteresLineaDescripcion = 80;
// Columns of a quantity-listing line read as its label: the margin and the 10-character comment.
constexpr int kColumnasEtiqueta = 15;
// Columns count from 1, so the comment kept is columns 6 to 13 of the label. It starts right after
// the five blanks that precede the wall prefix and therefore includes the prefix itself.
constexpr int kPrimeraColumnaComentario = 6;
constexpr int kCaracteresComentario = 8;
constexpr int kBlancosClave = 5;

// Moves the 0-based literal list into a table counted from 1. The position is the keyword number,
// so an entry inserted or moved here must match palabras_medicion and origen_palabra_medicion.
TablaFija<std::string, 1, kNumPalabrasMedicion> crea_codigos() {
  static constexpr const char* kCodigos[kNumPalabrasMedicion] = {
      "AEH",   "MPR",   "H35",   "ENC",   "IMP",   "PAV",   "MNA",   "MNE",   "H25",
      "H20",   "ALI",   "JUN",   "CIM",   "EOC",   "SUM",   "H10",   "EPI",   "EZA",
      "EXC",   "RLO",   "ACE",   "BRI",   "BAR",   "FLX",   "PIL",   "E.H25", "E.H20",
      "E.H10", "E.ENC", "E.OCA", "E.OCC", "E.IMP", "E.EXC", "E.RLO", "E.DRE", "E.AEA",
      "E.AEZ", "S.AEA", "S.AEZ", "AES",   "PER",   "E.H2T", "",      ""};
  TablaFija<std::string, 1, kNumPalabrasMedicion> t;
  for (int i = 1; i <= kNumPalabrasMedicion; ++i) t[i] = kCodigos[i - 1];
  return t;
}

// BaseObra + ".uni" open at the line after the block's header (a missing block halts).
void abre_bloque_uni(TArchivoTexto& f, const std::string& cab) {
  abre_lectura_zir(f, BaseObra + ".uni");
  cabecera(cab, f, kLogQuarn);
}

// A malformed number becomes the pending I/O error, reported with its context and the file read
// (the run stops).
template <typename Lectura>
void lee_con_contexto(const std::string& contexto, const std::string& archivo, Lectura lectura) {
  // Only ErrorES is turned into the pending error; other exceptions pass through. The check after
  // the block runs whether or not the reading threw.
  try {
    lectura();
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());
  }
  comprueba_lectura_zir(contexto, archivo);
}

// The text of `linea` from `desde` (0-based) up to the next "|" (or the end); `desde` moves past
// that "|".
std::string hasta_barra(const std::string& linea, std::size_t& desde) {
  // A record with too few fields gives empty texts instead of failing, because `desde` stays at
  // the end once the last "|" is passed. With "x|A|B", successive calls return "x", "A", "B" and
  // then empty texts.
  if (desde >= linea.size()) return {};
  const std::size_t p = linea.find('|', desde);
  const std::size_t fin = p == std::string::npos ? linea.size() : p;
  std::string texto = linea.substr(desde, fin - desde);
  desde = p == std::string::npos ? linea.size() : p + 1;
  return texto;
}

// The unit texts of an item head: before and after the second text.
struct TextosUnidad {
  const char* antes;
  const char* despues;
};
// Indexed by unit code minus 1. Kilograms are not here: escribe_partida_kg passes its own pair.
constexpr TextosUnidad kTextosUnidad[3] = {
    {"|m|", "|M|1|0|0|0|0|0"}, {"|m2|", "|M2|1|0|0|0|0|0"}, {"|m3|", "|M3|1|0|0|0|0|0"}};

// For item 12 with texts "A" and "B" in m2, the first record is
// "**PAR|4|4|12|A|m2|B|M2|1|0|0|0|0|0". The "**LIN" record after it carries four zero rows, the
// same shape as the measurement groups that follow.
void escribe_cabeza_partida(TArchivoTexto& f, const unidad_medicion& item, const std::string& u,
                            const std::string& v, const std::string& lin) {
  f.escribe_linea("**PAR|4|4|" + entero_a_texto(item.numero) + "|" + item.texto_final + u +
                  item.titulo + v);
  f.escribe_linea("**LIN|" + lin + "|||");
  for (int i = 0; i < 4; ++i) f.escribe_linea("0|0|0|0");
}

// Each row under a "**LIN" record has four fields; the value takes the first and the other three
// stay at 0.
std::string con_ceros(const std::string& valor) { return valor + "|0|0|0"; }

std::string contexto_formato(const UnidadesMedicion& unidades, int palabra) {
  return "Formato Quarn en archivo " + ruta_pantalla(ArchivoDatos) + unidades[palabra].codigo;
}

// Items of unit 1 (m), 2 (m2) and 3 (m3): one "**LIN" group per measurement line of the wall.
void escribe_partida_unidad(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                            const UnidadesMedicion& unidades, int palabra,
                            const std::string& prefijo, int unidad) {
  const unidad_medicion& item = unidades[palabra];
  // For wall 1 the key is five blanks and "1-". The hyphen in the prefix keeps the lines of wall
  // 12 from matching.
  const std::string clave = std::string(kBlancosClave, ' ') + prefijo;
  TArchivoTexto l;
  abre_lectura_zir(l, archivo);
  // Every listing skips its header: a description line of the item could begin like a
  // measurement line.
  cabecera(".", l, kLogQuarn);
  // The head waits for the first valid line of this wall, so a listing without such lines leaves
  // no empty item in the work file.
  bool primera = true;
  lee_con_contexto(contexto_formato(unidades, palabra), archivo, [&] {
    while (!l.fin_archivo()) {
      const std::string linea = l.lee_linea();
      if (!empieza_por(linea, clave)) continue;
      const std::string etiqueta = copia(linea, 1, kColumnasEtiqueta);
      const std::string comentario =
          copia(etiqueta, kPrimeraColumnaComentario, kCaracteresComentario);
      int n = 0;
      TCampos campos;
      // The numbers are split only from column 16 on, so blanks or digits inside the label cannot
      // shift the fields. Field 1 is the count and the dimensions follow it.
      separa_campos(copia_desde(linea, kColumnasEtiqueta + 1), ' ', n, campos);
      int igual = 0;
      double dim[3] = {0.0, 0.0, 0.0};
      // An item in m2 needs at least three fields: the count, which must be an integer, and two
      // dimensions. Further fields are ignored, so "2 3.50 1.20 8.40" gives 2, 3.50 and 1.20.
      bool ok = n >= 1 + unidad && convierte_entero(campos[1], igual);
      for (int k = 0; ok && k < unidad; ++k) ok = convierte_real(campos[2 + k], dim[k]);
      // Thrown inside the lambda on purpose: lee_con_contexto catches it and reports it with the
      // item's context and the listing's name.
      if (!ok) throw ErrorES(106, archivo);
      if (primera) {
        const TextosUnidad& t = kTextosUnidad[unidad - 1];
        escribe_cabeza_partida(f, item, t.antes, t.despues, lin);
        primera = false;
      }
      f.escribe_linea("**LIN|" + comentario + "|||");
      f.escribe_linea(con_ceros(entero_a_texto(igual)));
      f.escribe_linea(con_ceros(formatea_fijo(dim[0], 2)));
      // Dimensions the unit lacks still get a zero row, so a group has four rows whatever the
      // unit.
      f.escribe_linea(unidad >= 2 ? con_ceros(formatea_fijo(dim[1], 2)) : "0|0|0|0");
      f.escribe_linea(unidad >= 3 ? con_ceros(formatea_fijo(dim[2], 2)) : "0|0|0|0");
    }
  });
  l.cierra();
}

}  // namespace

// Filled at program start by a function call, so the initialiser of a global in another source
// file must not rely on its contents.
const TablaFija<std::string, 1, kNumPalabrasMedicion> codigos_medicion = crea_codigos();

// Every origin is a lower number than the entry that refers to it, which lee_unidades_medicion
// depends on. A number outside the table gives 0, as for a keyword that is not repeated.
int origen_palabra_medicion(int n) {
  // Entries 17, 18, 27 to 31, 33, 34, 36 to 39 and 42 repeat a keyword.
  static constexpr int kOrigen[kNumPalabrasMedicion] = {
      0, 0, 0, 0, 0,  0,  0,  0,  0,  0, 0,  0,  0, 0, 0, 0, 4, 14, 0, 0,  0, 0,
      0, 0, 0, 0, 10, 16, 17, 14, 14, 0, 19, 20, 0, 1, 1, 1, 1, 0,  0, 16, 0, 0};
  return n >= 1 && n <= kNumPalabrasMedicion ? kOrigen[n - 1] : 0;
}

std::string lee_archivo_descasci() {
  TArchivoTexto f;
  abre_bloque_uni(f, "**ARCHIVO_DESCASCI");
  std::string nombre = recorta(f.lee_linea());
  f.cierra();
  return nombre;
}

// The texts and the line count are cleared first, so an item that is not found comes back empty.
// The array of lines is not cleared: only entries 1..num_lineas are meaningful.
void lee_descripcion_partida(const std::string& carpeta, int capitulo, int numero,
                             const std::string& archivo, std::string& texto1, std::string& texto2,
                             unidad_medicion& item) {
  texto1.clear();
  texto2.clear();
  item.num_lineas = 0;
  // The closing "|" makes the match exact: the key for item 1 is not a prefix of the one for item
  // 12.
  const std::string clave =
      "**DES|" + entero_a_texto(capitulo) + "|" + entero_a_texto(numero) + "|";
  TArchivoTexto f;
  abre_lectura_zir(f, carpeta + archivo);
  bool encontrado = false;
  cabecera_caracteres(f, clave, encontrado);
  if (!encontrado) {
    muestra_mensaje("No se encontro cabecera " + clave + "  en archivo " + ruta_pantalla(archivo));
    f.cierra();
    return;
  }
  // Reading goes on from just after the key, on the same line, so the first field here is the one
  // that follows the item number.
  const std::string resto = f.lee_linea();
  std::size_t p = 0;
  hasta_barra(resto, p);  // the skipped field
  texto1 = hasta_barra(resto, p);
  texto2 = hasta_barra(resto, p);
  // Reading the number does not finish its line; the skip after it does. Without that skip the
  // loop would count the rest of this line as the first of the lines to pass over.
  const int saltadas = f.lee_entero();
  f.salta_linea();
  for (int i = 0; i < saltadas && !f.fin_archivo(); ++i) f.salta_linea();
  const int k = f.lee_entero();
  f.salta_linea();
  // Lines beyond the table are read past, not kept.
  for (int i = 1; i <= k && !f.fin_archivo(); ++i) {
    const std::string linea = f.lee_linea();
    if (i > kMaxLineasMedicion) continue;
    // The enclosing characters go first and the cut comes second, so the 80 characters are all
    // description text. A line 'abc' of five characters is stored as abc.
    item.lineas[i] = copia(copia(linea, 2, longitud(linea) - 2), 1, kCaracteresLineaDescripcion);
    item.num_lineas = static_cast<std::uint8_t>(i);
  }
  f.cierra();
}

void lee_unidades_medicion(const std::string& archivo_datos, const std::string& carpeta_listado,
                           UnidadesMedicion& unidades) {
  const std::string descripciones = lee_archivo_descasci();
  // The ascending order matters: a repeated keyword copies an entry that must already be filled.
  // Chains work too: 29 takes 17, which took 4 earlier in the loop.
  for (int n = 1; n <= kNumPalabrasMedicion; ++n) {
    unidad_medicion& u = unidades[n];
    u = unidad_medicion{};
    const std::string& palabra = palabras_medicion[n];
    int capitulo = 0;
    int numero = 0;
    TArchivoTexto f;
    // The file is reopened for each keyword, so its blocks may come in any order. Repeated
    // keywords need their own block as well, although the numbers read from it are then replaced
    // by those of the origin.
    abre_bloque_uni(f, palabra);
    lee_con_contexto(palabra, archivo_datos + ".UNI", [&] {
      capitulo = f.lee_entero();
      numero = f.lee_entero();
    });
    f.cierra();
    u.codigo = codigos_medicion[n];
    // The record keeps the chapter in 8 bits and the item in 16, while the search in the
    // description file below uses the integers as read.
    u.capitulo = static_cast<std::uint8_t>(capitulo);
    u.numero = static_cast<std::int16_t>(numero);
    // Tested before the item number, so the origin wins over whatever the keyword's own block
    // says. Everything is copied except `codigo`, which stays that of the repeated keyword.
    if (const int origen = origen_palabra_medicion(n); origen != 0) {
      const unidad_medicion& o = unidades[origen];
      u.capitulo = o.capitulo;
      u.numero = o.numero;
      u.texto_final = o.texto_final;
      u.titulo = o.titulo;
      u.encontrado = o.encontrado;
      u.num_lineas = o.num_lineas;
      u.lineas = o.lineas;
    } else if (numero != 0) {
      lee_descripcion_partida(carpeta_listado, capitulo, numero, descripciones, u.texto_final,
                              u.titulo, u);
      // Set from the item number alone: an item absent from the description file also ends up
      // here, with empty texts and no lines.
      u.encontrado = true;
    } else {
      u.encontrado = false;
    }
  }
}

void lee_excavacion_uni(double& sobreancho, double& talud) {
  BloqueDatos b(BaseObra + ".uni", "**EXCAVACION");
  b.salta_linea();  // chapter and item
  // Widths of the excavation: a vertical side (a slope of 0) and no over-width are admitted.
  sobreancho = b.en_rango(b.real(), "Sobreancho de excavación", desde(0));
  // The two reals are taken in file order, so this reading must stay after the over-width.
  talud = b.en_rango(b.real(), "Talud de excavación", desde(0));
}

// Nothing is checked here. A unit code outside 1 to 4 is accepted and later produces no item in
// escribe_obra_quarn.
void define_archivo_medicion(partida& p, const std::string& archivo, int unidad, int palabra) {
  p.archivo = archivo;
  p.unidad = unidad;
  p.palabra = palabra;
}

// The last argument is both the unit code and the number of dimensions required on each
// measurement line; this holds for the m2 and m3 versions too.
void escribe_partida_m(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                       const UnidadesMedicion& unidades, int palabra, const std::string& prefijo) {
  escribe_partida_unidad(f, archivo, lin, unidades, palabra, prefijo, 1);
}

void escribe_partida_m2(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                        const UnidadesMedicion& unidades, int palabra, const std::string& prefijo) {
  escribe_partida_unidad(f, archivo, lin, unidades, palabra, prefijo, 2);
}

void escribe_partida_m3(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                        const UnidadesMedicion& unidades, int palabra, const std::string& prefijo) {
  escribe_partida_unidad(f, archivo, lin, unidades, palabra, prefijo, 3);
}

// Unlike the other units, this one skips no header and does not filter by wall: all the "AEH500"
// lines of the file go into the item.
void escribe_partida_kg(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                        const UnidadesMedicion& unidades, int palabra) {
  escribe_cabeza_partida(f, unidades[palabra], "|kg|", "|Fe|1|0|0|0|0|0", lin);
  TArchivoTexto l;
  abre_lectura_zir(l, archivo);
  lee_con_contexto(contexto_formato(unidades, palabra), archivo, [&] {
    while (!l.fin_archivo()) {
      const std::string linea = l.lee_linea();
      int n = 0;
      TCampos campos;
      separa_campos(linea, ',', n, campos);
      // Fields are trimmed before use because some are converted and others are copied as text
      // into the work file.
      for (int k = 1; k <= n; ++k) campos[k] = recorta(campos[k]);
      if (n < 1 || !contiene(campos[1], "AEH500")) continue;
      double d = 0.0;
      // Field 4 is the diameter and must convert to a number. Fields 2, 3 and 5 only have to be
      // present, since they are copied unconverted.
      if (n < 5 || !convierte_real(campos[4], d)) throw ErrorES(106, archivo);
      const std::string& diametro = campos[4];
      // Keeps the whole millimetres: "12.0" becomes "12", and a diameter without a point is taken
      // entire.
      const std::string digitos = diametro.substr(0, diametro.find('.'));
      // Section in mm2 times 7.85 t/m3, the density of steel, with 1000 to bring it to kg/m. A 12
      // mm bar has 113.1 mm2 and weighs 0.888 kg/m, written as 0.89.
      const double peso = d * d * std::numbers::pi / 4.0 * 7.85 / 1000.0;  // kg/m, d in mm
      f.escribe_linea("**LIN|P-" + campos[2] + "|||");
      f.escribe_linea(con_ceros(digitos));
      f.escribe_linea(con_ceros(formatea_fijo(peso, 2)));
      // Field 5 is written before field 3, the reverse of their order in the reinforcement file.
      f.escribe_linea(con_ceros(campos[5]));
      f.escribe_linea(con_ceros(campos[3]));
    }
  });
  l.cierra();
}

std::string nombre_obra_quarn(int n) {
  return CarpetaProyecto + "OBRAASCI." + entero_a_texto(n) + NombreObra;
}

void escribe_obra_quarn(const std::string& /*BaseObra*/, const std::string& DescripcionObra,
                        const std::string& titulo, const UnidadesMedicion& unidades,
                        const std::string& prefijo, const TablaGruposPartidas& grupos,
                        const CuentasGruposPartidas& cuentas, const NombresGruposPartidas& nombres,
                        int num_grupos, int n) {
  const std::string lin = "MURO";
  TArchivoTexto f;
  crea_archivo_zir(f, nombre_obra_quarn(n));
  f.escribe_linea("**REM QUARN 4.0 - OBRA EN FORMATO ASCII");
  f.escribe_linea("**OBR");
  f.escribe_linea("'" + DescripcionObra + "'");
  f.escribe_linea("''");
  f.escribe_linea("''");
  f.escribe_linea(kEmpresaQuarn);
  for (int i = 0; i < 3; ++i) f.escribe_linea();
  f.escribe_linea("Obra|Proyectista||0|6|17|" + entero_a_texto(16) + "|0|0|0|0");
  f.escribe_linea("|BENEFICIO INDUSTRIAL|GASTOS GENERALES|I.V.A.");
  f.escribe_linea("|||");
  f.escribe_linea("0|0|0|0");
  f.escribe_linea(DescripcionObra);
  f.escribe_linea("**COBR|4|ESTRUCTURAS|0|0|0|0");
  // The title and the group names use the "**PAR" record with the first text and the unit left
  // empty. They act as headings for the items written after them.
  f.escribe_linea("**PAR|4|99|254|||" + titulo + "||1|0|0|0|0|0");
  // A group's heading is written even when its count is 0. num_grupos must not exceed
  // kMaxGruposPartidas, the size of the three group tables.
  for (int g = 1; g <= num_grupos; ++g) {
    f.escribe_linea("**PAR|4|99|253|||" + nombres[g] + "||1|0|0|0|0|0");
    for (int e = 1; e <= cuentas[g]; ++e) {
      // Entries come out in table order, and each one opens and reads its own quantity file while
      // the work file stays open.
      const partida& p = grupos[g][e];
      switch (p.unidad) {
        case 1:
          escribe_partida_m(f, p.archivo, lin, unidades, p.palabra, prefijo);
          break;
        case 2:
          escribe_partida_m2(f, p.archivo, lin, unidades, p.palabra, prefijo);
          break;
        case 3:
          escribe_partida_m3(f, p.archivo, lin, unidades, p.palabra, prefijo);
          break;
        case 4:
          escribe_partida_kg(f, p.archivo, lin, unidades, p.palabra);
          break;
        default:
          break;  // no unit: no item
      }
    }
  }
  // A malformed listing stops the run before this point, so a work file without this record is
  // incomplete.
  f.escribe_linea("**FIN");
  f.cierra();
}

}  // namespace walls
