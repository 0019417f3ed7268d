/*
 * Gathers helpers that read pier data from project text files, place shafts across the deck and
 * write or erase files in the project folder. Section outlines take two steps: the type's record
 * in the GSF file gives a name, and the ".sec" file of that name gives the points, so the GSF file
 * must exist first. Both reinforcement readers fetch their line through one local function that
 * reopens the data block on every call. Element files are named and written here, and the clean-up
 * recognises them again by the shape of their names.
 */
#include "drawings/piers/elementos_pilas.hpp"

#include <cctype>
#include <cmath>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

// ---------------------------------------------------------------- polygonal section files

int contorno_poligonal_seccion(int t, PuntosContornoPilas& puntos) {
  RegistroGSF gsf;
  {
    // Only the section name is needed afterwards, so the record file is closed before the section
    // file is opened.
    ArchivoRegistrosPilas f;
    abre_tmp_gsf(f);
    lee_tmp_gsf(f, t, gsf);
    cierra_tmp_gsf(f);
  }
  TArchivoTexto sec;
  if (!abre_archivo_sec(sec, gsf.nombre_seccion)) return 0;
  const std::string bloque = gsf.nombre_seccion + ".sec";
  // Line 5 from column 37: the point count; four line ends further on (the rest of line 5 and
  // three heading lines) one line a point: a value that is dropped, then x and y.
  salta_lineas_pilas(sec, 4);
  salta_caracteres_pilas(sec, 36);
  const int n = lee_entero_pilas(sec, bloque);
  if (n > 0) {
    // The count is checked before the loop writes anything, because the caller's table has fixed
    // bounds.
    if (!admite_cantidad_pilas(bloque, "puntos", n, kMaxPuntosContorno))
      throw ErrorRango(bloque + ": puntos (" + std::to_string(n) + ") supera el m\u00E1ximo de " +
                       std::to_string(kMaxPuntosContorno));
    salta_lineas_pilas(sec, 4);
    for (int k = 1; k <= n; ++k) {
      lee_real_pilas(sec, bloque);
      puntos[k].x = lee_real_pilas(sec, bloque);
      puntos[k].y = lee_real_pilas(sec, bloque);
      puntos[k].z = 0.0;
      // Drops whatever follows y, so the next point starts on its own line.
      sec.salta_linea();
    }
  }
  cierra_archivo_sec(sec);
  // A count of zero or less gives 0, the same answer as a missing file, and leaves the points as
  // they were.
  return n > 0 ? n : 0;
}

// ---------------------------------------------------------------- shafts

double calcula_posicion_fuste(int s, int i, int n) {
  if (i <= 0) return 0.0;
  // The angle goes straight into std::cos, so it has to be in radians. A spacing of 3 with a skew
  // of 60 degrees gives d = 6.
  const double d = separacion_fustes_pila(s) / std::cos(angulo_esviaje_pilas(s));
  if (n % 2 != 0) {
    // Shaft 1 on the axis, then +d, -d, +2d, -2d ...
    if (i == 1) return 0.0;
    // Integer division pairs the shafts: i = 4 gives +2d and i = 5 gives -2d.
    const int paso = i / 2;
    return (i % 2 == 0 ? 1.0 : -1.0) * paso * d;
  }
  // -d/2, +d/2, -3d/2, +3d/2 ...
  const int par = (i + 1) / 2;
  // Shafts 3 and 4 both have par = 2, which gives -1.5d and +1.5d.
  return (i % 2 == 0 ? 1.0 : -1.0) * (par - 0.5) * d;
}

// ---------------------------------------------------------------- longitudinal reinforcement

namespace {

const char* const kBloqueLongitudinal = "**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS";

// Line j of pier drawing p's group (the groups of the earlier drawings skipped by their counts),
// as a short string.
std::string linea_armadura_longitudinal(int j, int p) {
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, kBloqueLongitudinal);
  // Each count tells how many lines to jump, so for p = 3 two groups are passed and the reader
  // stops at the third group's count line.
  for (int q = 1; q < p; ++q) {
    const int lineas = lee_entero_pilas(datos, kBloqueLongitudinal);
    datos.salta_linea();
    salta_lineas_pilas(datos, lineas);
  }
  // This count is read only to get past it; j is not compared with it, so the caller must keep j
  // between 1 and the group's number of lines.
  lee_entero_pilas(datos, kBloqueLongitudinal);
  datos.salta_linea();
  salta_lineas_pilas(datos, j - 1);
  const std::string linea = datos.fin_archivo() ? std::string() : datos.lee_linea();
  datos.cierra();
  return copia(linea, 1, 255);
}

}  // namespace

double lee_valor_armadura_longitudinal_pilas(int j, int p) {
  const std::string linea = linea_armadura_longitudinal(j, p);
  // After the diameter sign, the first blank; the number starts there and runs at most 10
  // characters.
  const int signo = posicion("\u00ED", linea);
  // Without the sign the search starts at the first character; without a blank the value stays
  // empty. For "12í20 3.50" the text kept is "3.50".
  const int blanco = posicion_desde(" ", linea, signo > 0 ? signo : 1);
  const std::string valor = blanco > 0 ? copia(linea, blanco + 1, 10) : std::string();

  escribe_mensaje_menu("Creado chapuza.txt");
  const std::string ruta = CarpetaProyecto + "\\chapuza.txt";
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.crea()) throw ErrorES(resultado_es(), ruta);
  f.escribe(valor);
  f.cierra();
  double resultado = 0.0;
  if (f.abre_lectura()) {
    resultado = lee_real_pilas(f, kBloqueLongitudinal);
    f.cierra();
  } else {
    // Unlike a failed creation, a failed reopening does not throw: the user gets a message and the
    // result stays 0.0.
    resultado_es();
    muestra_error_ok("Archivo NO encontrado :chapuza.txt");
  }
  // The scratch file never outlives the call.
  borra_fichero(ruta);
  return resultado;
}

void lee_texto_armadura_longitudinal_pilas(int j, int p, std::string& texto) {
  texto = lee_cadena_pilas(linea_armadura_longitudinal(j, p));
}

// ---------------------------------------------------------------- bar-numbering file

std::string ruta_archivo_nro_despiece() {
  return CarpetaProyecto + "\\" + ArchivoAuxiliarDespiece;
}

void crea_archivo_nro_despiece(TArchivoTexto& f) {
  const std::string ruta = ruta_archivo_nro_despiece();
  f.asigna(ruta);
  if (!f.crea()) throw ErrorES(resultado_es(), ruta);
  escribe_mensaje_menu("Se ha creado " + ruta_pantalla(ruta));
}

void anade_archivo_nro_despiece(TArchivoTexto& f) {
  const std::string ruta = ruta_archivo_nro_despiece();
  f.asigna(ruta);
  if (!f.abre_anadir()) throw ErrorES(resultado_es(), ruta);
}

// Creating and appending throw on failure, but this returns false, so the caller must test the
// result before reading.
bool abre_archivo_nro_despiece(TArchivoTexto& f) {
  f.asigna(ruta_archivo_nro_despiece());
  if (f.abre_lectura()) return true;
  resultado_es();
  escribe_mensaje_menu("Demasiados archivos abiertos");
  return false;
}

void cierra_archivo_nro_despiece(TArchivoTexto& f) { f.cierra(); }

// ---------------------------------------------------------------- element files

std::string ruta_archivo_elementos_pila(int s, const std::string& prefijo) {
  // Support 7 with prefix "Pila" gives "Pila7.TMP". es_archivo_elementos relies on the limit of
  // two digits.
  return ruta_archivo_pilas(prefijo + std::to_string(s).substr(0, 2) + ".TMP");
}

void Crear_File_pila(int s, const Reg_PilaDibujo& tabla, const std::string& prefijo) {
  escribe_seguimiento("Procedimiento: Crear_File_pila");
  RegistroPilas b(kTamElementoPila);
  int d = 0;
  // Appends one integer and moves the offset on, so the order of the calls below is the file's
  // layout.
  const auto pon = [&](std::int32_t v) {
    b.pon_entero(d, v);
    d += 4;
  };
  pon(tabla.num_fustes);
  // Whole tables are written, unused places included, so offsets never depend on the counts:
  // plinths start at byte 88, bearings at 128, the footing is at 168 and the piles fill 176 to
  // 195.
  for (int k = 1; k <= kMaxFustesPila; ++k) pon(tabla.fustes[k]);
  pon(tabla.num_apoyos);
  for (int k = 1; k <= kMaxApoyosElementos; ++k) pon(tabla.plintos[k]);
  for (int k = 1; k <= kMaxApoyosElementos; ++k) pon(tabla.apoyos[k]);
  pon(tabla.zapata);
  pon(tabla.num_pilotes);
  for (int k = 1; k <= kMaxPilotesPila; ++k) pon(tabla.pilotes[k]);
  ArchivoRegistrosPilas f;
  f.crea(ruta_archivo_elementos_pila(s, prefijo), kTamElementoPila);
  f.escribe(b);
  f.cierra();
}

// ---------------------------------------------------------------- clean-up

namespace {

// The pier programs' own ".TMP" files, in upper case.
const char* const kTemporalesPilas[] = {
    "SF.TMP",      "GSF.TMP",      "ZPILAS.TMP",  "ZCIM.TMP",     "NEOP.TMP",
    "GEOMSEC.TMP", "SZ.TMP",       "GSZ.TMP",     "PILOTCIM.TMP", "TERRENO.TMP",
    "DIBPIL.TMP",  "GSC.TMP",      "TRAMOPIL.TMP", "DESCERCO.TMP", "CERPILOT.TMP"};
// Upper-case forms of the prefixes given to Crear_File_pila; files written with a prefix not
// listed here would survive the clean-up.
const char* const kPrefijosElementos[] = {"PILA", "PLANT", "FRONT", "LATER"};

// An element file: a prefix, one or two digits, ".TMP".
bool es_archivo_elementos(const std::string& nombre) {
  for (const char* prefijo : kPrefijosElementos) {
    const std::string p(prefijo);
    // Requires at least one character between prefix and extension, which also keeps the length
    // computed below from wrapping round. "PILA.TMP" stops here, while "PLANT12.TMP" leaves "12".
    if (nombre.size() <= p.size() + 4 || nombre.compare(0, p.size(), p) != 0) continue;
    if (nombre.compare(nombre.size() - 4, 4, ".TMP") != 0) continue;
    const std::string cifras = nombre.substr(p.size(), nombre.size() - p.size() - 4);
    if (cifras.size() > 2) continue;
    bool todas = true;
    // The cast matters because std::isdigit is undefined for negative char values, which accented
    // letters can have.
    for (char c : cifras) todas = todas && std::isdigit(static_cast<unsigned char>(c));
    if (todas) return true;
  }
  return false;
}

bool es_temporal_pilas(const std::string& nombre) {
  const std::string n = mayusculas(nombre);
  for (const char* propio : kTemporalesPilas)
    if (n == propio) return true;
  return es_archivo_elementos(n);
}

}  // namespace

void borra_temporales_pilas() {
  for (const EntradaCarpeta& e : lista_carpeta(CarpetaProyecto, "*.tmp", faAnyFile & ~faDirectory)) {
    // Upper case serves only the comparison; the file is erased under the name the folder listing
    // gave.
    if ((e.atributos & faDirectory) != 0 || !es_temporal_pilas(e.nombre)) continue;
    if (!borra_fichero(ruta_archivo_pilas(e.nombre))) break;
  }
}
