/*
 * Ties hypothesis names to the models and result files of the beam bridge. The name helpers split
 * a name such as "3.12" into number, sub-case and kind, and rellena_resultado_hip copies these
 * into a result. EscritorResultadosHip writes the twelve forces of each bar to a binary file and
 * to a readable twin; lee_esf reads the binary one back by position, so both sides must agree on
 * BytesBarra and on the order of the bars. Other functions build the results path and read the
 * deck's continuity and the sub-case count from the project's data files.
 */
#include "bridges/beam/resultados_puente_vigas.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "bridges/beam/lectores_vigas.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace bridges::beam {

namespace {

constexpr int ValoresBarra = 12;
// A bar's record is 96 bytes, so bar i, counted from 0, starts at byte 96 * i of the ".ESF" file.
constexpr int BytesBarra = 8 * ValoresBarra;
// Sub-cases of the heavy vehicle, a result file each position of it: a deck of 43 spans with the
// vehicle at mid-span and over each support in three lanes has some 260. Every envelope runs once
// a sub-case over every result.
constexpr int MaxSubcasos = 1000;

// The first blank-separated field of a line ("" when none).
std::string primer_campo(const std::string& linea) {
  std::size_t i = 0;
  while (i < linea.size() && static_cast<unsigned char>(linea[i]) <= ' ') ++i;
  // When no blank follows, find gives npos and the field runs to the end of the line. Only a blank
  // ends a field: a tab inside it stays, while one at its end is trimmed below.
  std::string campo = linea.substr(i, linea.find(' ', i) - i);
  while (!campo.empty() && static_cast<unsigned char>(campo.back()) <= ' ') campo.pop_back();
  return campo;
}

int codigo_errno(const std::string& ruta) {
  // errno is saved first, because the path and folder calls that follow may change it.
  const int numero = errno;
  std::error_code ec;
  const auto host = ruta_host(ruta);
  return codigo_error_es(numero, std::filesystem::is_directory(host.parent_path(), ec));
}

}  // namespace

// "3.12" gives number 3, sub-case 12 and kind 'P'; "4" gives number 4, sub-case 1 with
// subcaso_leido false, and kind 'X'. The kind looks at the first character and not at the number,
// so "12.1" is also 'P'.
NombreHipotesis analiza_nombre_hipotesis(const std::string& nombre) {
  NombreHipotesis h{-1, 1, false, ' '};
  const std::size_t punto = nombre.find('.');
  int valor = 0;
  if (convierte_entero(nombre.substr(0, punto), valor)) h.numero = valor;
  if (punto != std::string::npos && convierte_entero(nombre.substr(punto + 1), valor)) {
    h.subcaso = valor;
    h.subcaso_leido = true;
  }
  if (!nombre.empty()) {
    const char c = nombre[0];
    if (c == '1' || c == '2' || c == '3')
      h.tipo = 'P';
    else if (c == '4')
      h.tipo = 'X';
    else if (c == '5')
      h.tipo = 'E';
  }
  return h;
}

// The fallback is 1 here and -1 in analiza_nombre_hipotesis. With 1, cambia_a_modelo_continuo
// leaves an unreadable name on the model in memory.
int numero_hipotesis_modelo(const std::string& nombre) {
  int valor = 1;
  if (!convierte_entero(nombre.substr(0, nombre.find('.')), valor)) valor = 1;
  return valor;
}

bool cambia_a_modelo_continuo(const std::string& nombre_modelo, int numero, bool continuo) {
  const std::size_t barra = nombre_modelo.find_last_of("\\/");
  const std::string archivo =
      barra == std::string::npos ? nombre_modelo : nombre_modelo.substr(barra + 1);
  return continuo && numero != 1 && numero != 2 && mayusculas_ascii(archivo) == "TABLEROV.EDAT";
}

void rellena_resultado_hip(TResultadosHip& r, const std::string& nombre, int posicion,
                           int num_barras) {
  const NombreHipotesis h = analiza_nombre_hipotesis(nombre);
  r.Nombre = nombre;
  r.NumHipotesis = h.numero;
  r.Orden = posicion;
  r.Caso = h.subcaso;
  // The result may be a reused one, so its old list goes first. Without a written sub-case the
  // list stays empty although Caso is 1.
  r.Casos.clear();
  if (h.subcaso_leido) r.Casos.push_back(h.subcaso);
  r.NumBarras = num_barras;
  r.Tipo = h.tipo;
  r.Create();
}

// ---------------------------------------------------------------------------------------------
// Result files

EscritorResultadosHip::EscritorResultadosHip(const std::string& carpeta_resultados,
                                             const std::string& nombre)
    : ruta_esf_(carpeta_resultados + nombre + ".ESF"),
      ruta_resf_(carpeta_resultados + nombre + ".RESF") {
  // Cleared so that codigo_errno cannot report an error left by an earlier call.
  errno = 0;
  esf_ = std::fopen(ruta_host(ruta_esf_).c_str(), "wb");
  if (esf_ == nullptr) throw ErrorES(codigo_errno(ruta_esf_), ruta_esf_);
  crea_archivo(resf_, ruta_resf_);
  // The destructor does not run for an object whose constructor throws, so the binary file is
  // closed by hand here.
  if (!resf_.abierto()) {
    std::fclose(esf_);
    esf_ = nullptr;
    detiene_programa();  // crea_archivo has shown why
  }
  resf_.escribe_linea(
      "Barra          N[kN]    Vy[kN]    Vz[kN]    Mx[kNm]    My[kNm]     Mz[kNm]     Sec.");
}

EscritorResultadosHip::~EscritorResultadosHip() {
  if (esf_ != nullptr) std::fclose(esf_);
}

// `indice` goes to the text file alone. The binary file holds no bar number, so the bars must be
// written in the order in which lee_esf will read them.
void EscritorResultadosHip::escribe_barra(int indice, const TMatriz& esfuerzos,
                                          const std::string& nombre_seccion) {
  if (esf_ == nullptr) throw ErrorES(103, ruta_esf_);
  double v[ValoresBarra] = {};
  for (int k = 0; k < ValoresBarra; ++k)
    v[k] = k < esfuerzos.filas && esfuerzos.columnas > 0 ? esfuerzos.datos[k][0] : 0.0;

  // Little-endian IEEE doubles, whatever the host's byte order.
  unsigned char bytes[BytesBarra];
  for (int k = 0; k < ValoresBarra; ++k) {
    const auto bits = std::bit_cast<std::uint64_t>(v[k]);
    // The lowest byte goes first: 1.0, whose bits are 3FF0000000000000 in hexadecimal, is written
    // as six zero bytes, then F0 and 3F.
    for (int b = 0; b < 8; ++b) bytes[8 * k + b] = static_cast<unsigned char>(bits >> (8 * b));
  }
  if (std::fwrite(bytes, 1, BytesBarra, esf_) != BytesBarra) throw ErrorES(101, ruta_esf_);

  std::string numero = std::to_string(indice);
  // Bar 12 becomes "   12"; a number of six digits or more is kept whole and shifts the columns of
  // its line.
  if (numero.size() < 5) numero.insert(0, 5 - numero.size(), ' ');
  for (int extremo = 0; extremo < 2; ++extremo) {
    std::string linea = numero + (extremo == 0 ? "I       " : "F       ");
    for (int j = 0; j < 6; ++j) linea += formatea_fijo(v[6 * extremo + j], 3, 10);
    linea += "   " + nombre_seccion;
    resf_.escribe_linea(linea);
  }
}

void EscritorResultadosHip::cierra() {
  if (esf_ != nullptr) {
    // Writes are buffered, so a full disk may show up only when the file is closed. The pointer is
    // cleared before the throw so that the destructor does not close it a second time.
    const bool bien = std::fclose(esf_) == 0;
    esf_ = nullptr;
    if (!bien) throw ErrorES(101, ruta_esf_);
  }
  resf_.cierra();
}

void lee_esf(const std::string& ruta, int num_barras, TResultadosHip& resultado) {
  errno = 0;
  std::FILE* f = std::fopen(ruta_host(ruta).c_str(), "rb");
  if (f == nullptr) throw ErrorES(codigo_errno(ruta), ruta);
  const int barras = std::max(num_barras, 0);
  // The forces are gathered in a local array and moved into the result after the last bar, so a
  // short file leaves `resultado` as it was. Bytes beyond the last bar are ignored.
  Arreglo<TMatriz> esfuerzos(static_cast<std::size_t>(barras));
  unsigned char bytes[BytesBarra];
  for (int i = 0; i < barras; ++i) {
    if (std::fread(bytes, 1, BytesBarra, f) != BytesBarra) {
      std::fclose(f);
      throw ErrorES(100, ruta);  // shorter than its bars: never read past it
    }
    TMatriz& m = esfuerzos[i];
    dimensiona_matriz(m, ValoresBarra, 1, 0.0);
    for (int k = 0; k < ValoresBarra; ++k) {
      std::uint64_t bits = 0;
      // Goes from the highest byte to the lowest, undoing the order in which escribe_barra stored
      // them.
      for (int b = 7; b >= 0; --b) bits = (bits << 8) | bytes[8 * k + b];
      m.datos[k][0] = std::bit_cast<double>(bits);
    }
  }
  std::fclose(f);
  resultado.Esfuerzos = std::move(esfuerzos);
  resultado.NumBarras = barras;
}

std::string carpeta_resultados() {
  std::string carpeta = CarpetaProyecto;
  // "Obra" and "Obra\" both give "Obra\Resultados\"; an empty project folder gives a relative
  // path.
  if (!carpeta.empty() && carpeta.back() != '\\') carpeta += '\\';
  return carpeta + "Resultados\\";
}

// ---------------------------------------------------------------------------------------------
// Project data

bool lee_continuidad_tablero() {
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  if (!f.abierto()) detiene_programa();  // the opener has shown why
  bool encontrado = false;
  int vanos = 0;
  cabecera_contiene("**DATOS_GENERALES", f, encontrado);
  if (encontrado) {
    bool ok = false;
    lee_entero_defecto(primer_campo(f.lee_linea()), 0, vanos, ok);
  }
  f.cierra();

  // The file is opened again to search from its top, so the two blocks may come in either order.
  abre_lectura(f, ArchivoDatos);
  if (!f.abierto()) detiene_programa();
  cabecera_contiene("**DEFINICION_TABLERO_VIGAS", f, encontrado);
  bool continuo = false;
  if (encontrado) {
    // With 3 spans it skips 4 lines, the slab line and one for each span, and the fifth holds the
    // flag. The sum is done in long long so that the largest int does not overflow, and the
    // end-of-file test stops a count larger than the file.
    for (long long k = 0; k < static_cast<long long>(vanos) + 1 && !f.fin_archivo(); ++k)
      f.salta_linea();
    const std::string campo = primer_campo(f.lee_linea());
    continuo = !campo.empty() && (campo[0] == 'C' || campo[0] == 'c');
  }
  f.cierra();
  return continuo;
}

int lee_num_subcasos(bool exige_archivo) {
  const std::string ruta = CarpetaProyecto + "DATOS\\NHipSC.AUX";
  if (!exige_archivo && !existe_archivo(ruta)) return 0;
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) detiene_programa();  // the opener has shown why
  const int n = f.lee_entero();
  f.cierra();
  // The count is checked before it is returned, so callers can size or loop by it.
  comprueba_cuenta_vigas("Número de subcasos", n, 0, MaxSubcasos, "la primera línea", ruta);
  return n;
}

}  // namespace bridges::beam
