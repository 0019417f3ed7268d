// Numbering, band width, assembly, supports, banded elimination, back substitution, end forces and
// reactions of the linear frame model, and its incidence and band-matrix files.

#include "frame/solucion_lineal.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

// One incidence text "<bar>-<I|F>|<other node>" read back.
struct Incidencia {
  std::int32_t barra = 0;  // from 1
  bool inicial = true;     // "I": the node is the bar's first end
  std::int32_t otro = 0;   // node at the bar's other end (0 while the text is incomplete)
};

// Integer of the text, 0 when it is not one.
std::int32_t entero_de(std::string_view texto) {
  int valor = 0;
  return convierte_entero(texto, valor) ? valor : 0;
}

Incidencia lee_incidencia(std::string_view texto) {
  Incidencia inc;
  const auto guion = texto.find('-');
  const auto barra_v = texto.find('|');
  inc.barra = entero_de(texto.substr(0, guion));
  if (guion != std::string_view::npos) {
    const auto fin_letra = barra_v == std::string_view::npos ? texto.size() : barra_v;
    inc.inicial = texto.substr(guion + 1, fin_letra - guion - 1) != "F";
  }
  if (barra_v != std::string_view::npos) inc.otro = entero_de(texto.substr(barra_v + 1));
  return inc;
}

// Number of global degrees of freedom.
std::int64_t grados_totales(const TEstructura& e) { return 6LL * e.NumNudos; }

// Adds a bar's two blocks for the incidence at node n (from 1) to its six rows of the band.
void suma_bloques(TEstructura& e, std::int32_t n, const Incidencia& inc) {
  const TBarra& barra = e.Barras[inc.barra - 1];
  const TMatriz& diagonal = inc.inicial ? barra.K11G : barra.K22G;
  const TMatriz& cruzado = inc.inicial ? barra.K12G : barra.K21G;
  const std::int32_t b = e.AnchoBanda;
  const std::int32_t col_cruzado = 6 * (inc.otro - n + b);
  for (int i = 0; i < 6; ++i) {
    const auto fila = e.MatrizRigidez.datos[6LL * (n - 1) + i];
    const auto fila_d = diagonal.datos[i];
    const auto fila_c = cruzado.datos[i];
    const auto largo = static_cast<long long>(fila.size());
    if (col_cruzado >= 0 && col_cruzado + 6LL <= largo && 6LL * b + 6 <= largo &&
        fila_d.size() >= 6 && fila_c.size() >= 6) {
      double* f = fila.data();
      const double* d = fila_d.data();
      const double* c = fila_c.data();
      for (int j = 0; j < 6; ++j) {
        f[6LL * b + j] += d[j];
        f[col_cruzado + j] += c[j];
      }
      continue;
    }
    for (int j = 0; j < 6; ++j) {  // checked: an entry outside the band ends the request
      fila[6LL * b + j] += fila_d[j];
      fila[col_cruzado + j] += fila_c[j];
    }
  }
}

// Bars whose fixed-end load vector this assembly has computed: a bar meets two nodes, and its
// vector, the same at both, is computed at the first one.
using CargasCalculadas = std::vector<char>;

// Adds the fixed-end load vector of the incidence's bar to the load column of node n (from 1).
void suma_cargas(TEstructura& e, std::int32_t n, const Incidencia& inc,
                 CargasCalculadas& calculadas) {
  TBarra& barra = e.Barras[inc.barra - 1];
  char& calculada = calculadas[static_cast<std::size_t>(inc.barra - 1)];
  if (!calculada) {
    barra.CalculaCargasEquivalentes();
    calculada = 1;
  }
  const int desde = inc.inicial ? 0 : 6;
  const std::int32_t carga = e.MatrizRigidez.columnas - 1;
  for (int i = 0; i < 6; ++i)
    e.MatrizRigidez.datos[6LL * (n - 1) + i][carga] += barra.CargasEquivalentesG.datos[desde + i][0];
}

// Adds the elastic supports of node n (from 1) to the diagonal.
void suma_muelles(TEstructura& e, std::int32_t n) {
  const TNudo& nudo = e.Nudos[n - 1];
  for (int i = 0; i < 6; ++i)
    if (nudo.Muelles[i] < RigidezFija)
      e.MatrizRigidez.datos[6LL * (n - 1) + i][6LL * e.AnchoBanda + i] += nudo.Muelles[i];
}

// Element matrices of every bar, the band width and a new zero band.
void prepara_banda(TEstructura& e) {
  e.AnchoBanda = 0;
  for (std::int32_t k = 0; k < e.NumBarras; ++k) e.Barras[k].CalculaMatrizRigidez();
  e.CalculaAnchoBanda();
  // Every entry is set to zero; the rows of a previous band are reused.
  dimensiona_matriz(e.MatrizRigidez, static_cast<int>(grados_totales(e)),
                    ColumnasBanda(e.AnchoBanda), 0.0);
}

// Drops the displacements of the last solution, so that nothing reads them as the new one.
void descarta_desplazamientos(TEstructura& e) {
  e.VectorDesplazamientos.clear();
  for (std::int32_t n = 0; n < e.NumNudos; ++n) e.Nudos[n].Desplazamientos = TMatriz();
  for (std::int32_t k = 0; k < e.NumBarras; ++k) {
    e.Barras[k].NudoI.Desplazamientos = TMatriz();
    e.Barras[k].NudoF.Desplazamientos = TMatriz();
  }
}

// The end forces and reactions need the displacements of a solution of this model.
void comprueba_solucion(const TEstructura& e) {
  if (static_cast<std::int64_t>(e.VectorDesplazamientos.size()) != grados_totales(e))
    throw ErrorCalculo(
        "No hay desplazamientos calculados para esta estructura: resuelva el sistema antes de "
        "calcular esfuerzos o reacciones.");
}

}  // namespace

std::string NombreGradoLibertad(int grado) {
  static const char* const nombres[6] = {"desplazamiento X", "desplazamiento Y",
                                         "desplazamiento Z", "giro X", "giro Y", "giro Z"};
  return grado >= 0 && grado < 6 ? nombres[grado] : "?";
}

std::string MensajeMecanismo(std::int32_t nudo, int grado) {
  return "La matriz de rigidez de la estructura es singular: la estructura es un mecanismo (el " +
         NombreGradoLibertad(grado) + " del nudo " + entero_a_texto(nudo) +
         " no tiene rigidez). Revise los apoyos y las articulaciones. No se ha calculado la "
         "solución.";
}

namespace {

// |x|·10^d rounded to a whole number, exact decimal ties away from zero (the suite's rounding), for
// a finite ax = |x| and 0 <= d <= 9; false when the result does not fit in 64 bits. With ax = m·2^e
// (m whole), ax·10^d = m·5^d·2^(e+d) exactly, and the rounding is decided on that integer.
bool redondea_decimales(double ax, int d, std::uint64_t& resultado) {
  __extension__ typedef unsigned __int128 Entero128;
  static constexpr std::uint64_t potencias5[10] = {1,    5,     25,     125,     625,
                                                   3125, 15625, 78125, 390625, 1953125};
  const auto bits = std::bit_cast<std::uint64_t>(ax);
  const int exponente = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;  // subnormal
  if (exponente != 0) {
    m |= std::uint64_t{1} << 52;
    e = exponente - 1075;
  }
  const Entero128 p = static_cast<Entero128>(m) * potencias5[d];  // below 2^75
  const int s = e + d;
  if (s >= 0) {
    if (s >= 64 || p > (~std::uint64_t{0} >> s)) return false;
    resultado = static_cast<std::uint64_t>(p) << s;
    return true;
  }
  if (-s >= 120) {  // below 2^-45: rounds to 0
    resultado = 0;
    return true;
  }
  const int corrimiento = -s;
  Entero128 q = p >> corrimiento;
  const Entero128 resto = p - (q << corrimiento);
  if (resto >= (Entero128{1} << (corrimiento - 1))) ++q;  // a tie goes up
  if (q > ~std::uint64_t{0}) return false;
  resultado = static_cast<std::uint64_t>(q);
  return true;
}

}  // namespace

int EscribeFijo(char* destino, double x, int decimales, int ancho) {
  const int d = std::max(decimales, 0);
  const int campo = std::max(ancho, 0);
  if (d > 9 || campo > MaxFijoRapido || !std::isfinite(x)) return -1;
  if (x == 0.0) {
    // A zero of either sign is "0.000..", without a sign: the end of blanks and zeros.
    static constexpr char ceros[] =
        "                                                                0.000000000";
    const int largo = d == 0 ? 1 : 2 + d;
    const int total = std::max(campo, largo);
    std::memcpy(destino, ceros + MaxFijoRapido + largo - total, static_cast<std::size_t>(total));
    return total;
  }
  std::uint64_t n = 0;
  if (!redondea_decimales(std::fabs(x), d, n)) return -1;
  // Digits from the right, two at a time: at most 20, the point and the sign; then the blanks of
  // the width.
  static constexpr char pares[] =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
      "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
      "8889909192939495969798990";
  char texto[MaxFijoRapido];
  char* const fin = texto + sizeof texto;
  char* p = fin;
  const bool negativo = std::signbit(x) && n != 0;  // a zero result has no sign
  int i = 0;
  for (; i + 2 <= d; i += 2, n /= 100) {
    p -= 2;
    std::memcpy(p, pares + 2 * (n % 100), 2);
  }
  for (; i < d; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
  if (d > 0) *--p = '.';
  while (n >= 100) {
    p -= 2;
    std::memcpy(p, pares + 2 * (n % 100), 2);
    n /= 100;
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, pares + 2 * n, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  if (negativo) *--p = '-';
  const int largo = static_cast<int>(fin - p);
  const int blancos = std::max(campo - largo, 0);
  std::memset(destino, ' ', static_cast<std::size_t>(blancos));
  std::memcpy(destino + blancos, p, static_cast<std::size_t>(largo));
  return blancos + largo;
}

void AnadeFijo(std::string& destino, double x, int decimales, int ancho) {
  char texto[MaxFijoRapido];
  const int largo = EscribeFijo(texto, x, decimales, ancho);
  if (largo < 0)
    destino += formatea_fijo(x, decimales, ancho);
  else
    destino.append(texto, static_cast<std::size_t>(largo));
}

// ---------------------------------------------------------------------------------------------
// Numbering and band width

void TEstructura::NumeraNudos() {
  Nudos.clear();
  NumNudos = 0;
  for (std::int32_t i = 0; i < NumBarras; ++i) {
    for (const char* letra : {"I", "F"}) {
      TNudo& extremo = letra[0] == 'I' ? Barras[i].NudoI : Barras[i].NudoF;
      std::int32_t posicion = 0;
      NumNudos = static_cast<std::int32_t>(Nudos.size());
      if (BuscaNudoCoincidente(NumNudos, Nudos, extremo, posicion))
        AnadeIncidencia(i, letra, Nudos, posicion);
      else
        AnadeNudo(i, letra, Nudos);
      NumNudos = static_cast<std::int32_t>(Nudos.size());
    }
  }
  // Each incidence completed with the node at the bar's other end.
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    TNudo& nudo = Nudos[n];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k) {
      std::string& texto = nudo.Incidencias[k];
      const Incidencia inc = lee_incidencia(texto);
      const TBarra& barra = Barras[inc.barra - 1];
      texto += '|';
      texto += entero_a_texto(inc.inicial ? barra.NudoF.Numero : barra.NudoI.Numero);
    }
  }
}

int TNudo::CalculaAnchoBanda(Arreglo<std::int32_t>& vecinos, std::int32_t& ancho) const {
  int cuenta = 0;
  ancho = 0;
  for (std::int32_t k = 0; k < NumIncidencias; ++k) {
    const std::int32_t otro = lee_incidencia(Incidencias[k]).otro;
    bool nuevo = true;
    for (int j = 0; j < cuenta && nuevo; ++j) nuevo = vecinos[j] != otro;
    if (!nuevo) continue;
    if (vecinos.longitud() <= cuenta) vecinos.fija_longitud(cuenta + 1);
    vecinos[cuenta++] = otro;
    ancho = std::max(ancho, std::abs(otro - Numero));
  }
  return cuenta;
}

void TEstructura::CalculaAnchoBanda() {
  AnchoBanda = 0;
  Arreglo<std::int32_t> vecinos;
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    std::int32_t ancho = 0;
    Nudos[n].CalculaAnchoBanda(vecinos, ancho);
    AnchoBanda = std::max(AnchoBanda, ancho);
  }
}

void TEstructura::EscribeIncidencias() {
  TArchivoTexto f;
  crea_archivo(f, Carpeta + NombreArchivo + ".Incidencias");
  if (!f.abierto()) return;
  f.escribe_linea("[INCIDENCIAS EN NUDOS]");
  f.escribe_linea("[NumNudo|Barras-Seccion'|'NumNudo]");
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    std::string linea = alinea_derecha(entero_a_texto(n + 1), 5) + " ";
    for (std::int32_t k = 0; k < Nudos[n].NumIncidencias; ++k)
      linea += Nudos[n].Incidencias[k] + " ";
    f.escribe_linea(linea);
  }
  f.escribe_linea();
  CalculaAnchoBanda();
  f.escribe_linea("Ancho de Banda Máximo = " + entero_a_texto(AnchoBanda));
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// Assembly

void TEstructura::EnsamblaMatrizRigidez(bool muelles_elasticos) {
  prepara_banda(*this);
  for (std::int32_t n = 1; n <= NumNudos; ++n) {
    const TNudo& nudo = Nudos[n - 1];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k)
      suma_bloques(*this, n, lee_incidencia(nudo.Incidencias[k]));
  }
  if (muelles_elasticos)
    for (std::int32_t n = 1; n <= NumNudos; ++n) suma_muelles(*this, n);
}

void TEstructura::EnsamblaVectorCargas() {
  const std::int32_t carga = MatrizRigidez.columnas - 1;
  for (std::int32_t n = 1; n <= NumNudos; ++n)
    if (Nudos[n - 1].NumIncidencias > 0)
      for (int i = 0; i < 6; ++i) MatrizRigidez.datos[6LL * (n - 1) + i][carga] = 0.0;
  CargasCalculadas calculadas(Barras.size(), 0);
  for (std::int32_t n = 1; n <= NumNudos; ++n) {
    const TNudo& nudo = Nudos[n - 1];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k)
      suma_cargas(*this, n, lee_incidencia(nudo.Incidencias[k]), calculadas);
  }
}

void TEstructura::EnsamblaRigidezPorNudos(bool muelles_elasticos) {
  prepara_banda(*this);
  CargasCalculadas calculadas(Barras.size(), 0);
  for (std::int32_t n = 1; n <= NumNudos; ++n) {
    const TNudo& nudo = Nudos[n - 1];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k) {
      const Incidencia inc = lee_incidencia(nudo.Incidencias[k]);
      suma_bloques(*this, n, inc);
      suma_cargas(*this, n, inc, calculadas);
    }
    if (muelles_elasticos) suma_muelles(*this, n);
  }
}

// ---------------------------------------------------------------------------------------------
// Supports

void TEstructura::AplicaCoacciones() {
  for (std::int32_t p = 0; p < NumNudos; ++p)
    for (int i = 0; i < 6; ++i)
      if (Nudos[p].Muelles[i] >= RigidezFija) FijaGradoLibertad(p, i);
}

void TEstructura::FijaGradoLibertad(std::int32_t nudo, int grado) {
  const std::int32_t b = AnchoBanda;
  const auto fila = MatrizRigidez.datos[6LL * nudo + grado];
  std::fill(fila.begin(), fila.end(), 0.0);
  const std::int32_t desde = std::max<std::int32_t>(0, nudo - b);
  const std::int32_t hasta = std::min<std::int32_t>(NumNudos - 1, nudo + b);
  for (std::int32_t q = desde; q <= hasta; ++q)
    for (int j = 0; j < 6; ++j) MatrizRigidez.datos[6LL * q + j][6LL * (nudo - q + b) + grado] = 0.0;
  fila[6LL * b + grado] = 1.0;
}

// ---------------------------------------------------------------------------------------------
// Elimination and back substitution

void TEstructura::EliminaFila(std::int32_t nudo, int grado) {
  // `nudo` is the node index (from 0); the pivot row is p = 6·nudo + grado.
  const std::int64_t filas = grados_totales(*this);
  const std::int32_t b = AnchoBanda;
  const std::int32_t ultima = 6 * (2 * b + 1) - 1;  // last band column
  const std::int32_t carga = ultima + 1;
  const std::int64_t p = 6LL * nudo + grado;
  const auto fila_p = MatrizRigidez.datos[p];
  if (static_cast<std::int32_t>(fila_p.size()) != carga + 1)
    lanza_fuera_de_rango(static_cast<long long>(fila_p.size()), carga + 1, carga + 1);
  double* piv = fila_p.data();
  const std::int32_t diagonal = 6 * b + grado;
  const double pivote = piv[diagonal];
  if (std::fabs(pivote) <= PivoteNulo) return;
  for (std::int32_t l = diagonal; l <= carga; ++l) piv[l] /= pivote;
  for (std::int32_t j = 0; j <= b; ++j) {
    for (int k = 0; k < 6; ++k) {
      if (6 * j + k <= grado) continue;
      const std::int64_t t = 6LL * (nudo + j) + k;
      if (t >= filas) return;  // rows run in order: every later one is past the end too
      const auto fila_t = MatrizRigidez.datos[t];
      if (static_cast<std::int32_t>(fila_t.size()) != carga + 1)
        lanza_fuera_de_rango(static_cast<long long>(fila_t.size()), carga + 1, carga + 1);
      double* fil = fila_t.data();
      const std::int32_t columna = diagonal - 6 * j;  // the pivot's column in row t
      const double f = fil[columna];
      if (f == 0.0) continue;
      fil[carga] -= f * piv[carga];
      // Row t's column l is the pivot row's column l + 6j.
      const std::int32_t fin = ultima - 6 * j;
      for (std::int32_t l = columna + 1; l <= fin; ++l) fil[l] -= f * piv[l + 6 * j];
      fil[columna] = 0.0;
    }
  }
}

bool ReduceMatrizBanda(TEstructura& e) {
  const std::int32_t b = e.AnchoBanda;
  // Diagonal of every row before the elimination: the scale of its own stiffness.
  std::vector<double> diagonales(static_cast<std::size_t>(grados_totales(e)));
  for (std::size_t r = 0; r < diagonales.size(); ++r)
    diagonales[r] = std::fabs(e.MatrizRigidez.datos[static_cast<long long>(r)][6LL * b + r % 6]);
  for (std::int32_t n = 0; n < e.NumNudos; ++n) {
    for (int i = 0; i < 6; ++i) {
      const double pivote = e.MatrizRigidez.datos[6LL * n + i][6LL * b + i];
      const double magnitud = std::fabs(pivote);
      // A pivot that is zero, or no more than rounding left of a zero, or not a number at all
      // (a bar with invalid properties) leaves no solution.
      if (!std::isfinite(pivote) || magnitud <= PivoteNulo ||
          magnitud <= PivoteNuloRelativo * diagonales[6 * static_cast<std::size_t>(n) + i]) {
        descarta_desplazamientos(e);
        muestra_error_ok(MensajeMecanismo(n + 1, i));
        return false;
      }
      e.EliminaFila(n, i);
    }
  }
  return true;
}

void SustituyeHaciaAtras(TEstructura& e) {
  const std::int64_t filas = grados_totales(e);
  const std::int32_t b = e.AnchoBanda;
  const std::int32_t ultima = 6 * (2 * b + 1) - 1;
  e.VectorDesplazamientos.assign(static_cast<std::size_t>(filas), 0.0);
  double* u = e.VectorDesplazamientos.data();
  for (std::int32_t n = e.NumNudos - 1; n >= 0; --n) {
    for (int i = 5; i >= 0; --i) {
      const std::int64_t a = 6LL * n + i;
      const auto fila_a = e.MatrizRigidez.datos[a];
      if (static_cast<std::int32_t>(fila_a.size()) != ultima + 2)
        lanza_fuera_de_rango(static_cast<long long>(fila_a.size()), ultima + 2, ultima + 2);
      const double* fila = fila_a.data();
      const std::int64_t base = 6LL * (n - b);  // degree of freedom of column 0
      // Columns whose degree of freedom lies past the last one are left out.
      const std::int64_t fin = std::min<std::int64_t>(ultima, filas - 1 - base);
      double valor = fila[ultima + 1];
      for (std::int64_t k = 6LL * b + i + 1; k <= fin; ++k) valor -= fila[k] * u[base + k];
      u[a] = valor;
    }
  }
  for (std::int32_t n = 0; n < e.NumNudos; ++n) {
    TMatriz& d = e.Nudos[n].Desplazamientos;
    dimensiona_matriz(d, 6, 1, 0.0);
    for (int i = 0; i < 6; ++i) d.datos[i][0] = u[6LL * n + i];
  }
  for (std::int32_t k = 0; k < e.NumBarras; ++k) {
    TBarra& barra = e.Barras[k];
    barra.NudoI.Desplazamientos = e.Nudos[barra.NudoI.Numero - 1].Desplazamientos;
    barra.NudoF.Desplazamientos = e.Nudos[barra.NudoF.Numero - 1].Desplazamientos;
  }
}

bool TEstructura::ResuelveSistema() {
  if (!ReduceMatrizBanda(*this)) return false;
  EscribeMatrizRigidez(true, true);
  SustituyeHaciaAtras(*this);
  return true;
}

void TEstructura::EscribeMatrizRigidez(bool coacciones, bool diagonal) {
  crea_ruta_carpetas(Carpeta);
  std::string nombre = Carpeta + NombreArchivo + (coacciones ? ".KGEstructura.Coacciones"
                                                             : ".KGEstructura");
  if (diagonal) nombre += ".Diagonal";
  const int decimales = diagonal ? 5 : 3;
  TArchivoTexto f;
  crea_archivo(f, nombre);
  if (!f.abierto()) return;
  // The text is composed in a block of a megabyte, written whenever it fills.
  constexpr std::size_t TamanoBloque = 1 << 20;
  std::vector<char> bloque(TamanoBloque);
  std::size_t usado = 0;
  auto vacia = [&] {
    f.escribe(std::string_view(bloque.data(), usado));
    usado = 0;
  };
  auto anade = [&](std::string_view texto) {
    if (usado + texto.size() > bloque.size()) vacia();
    if (texto.size() > bloque.size()) {
      f.escribe(texto);
      return;
    }
    std::memcpy(bloque.data() + usado, texto.data(), texto.size());
    usado += texto.size();
  };
  anade("[MATRIZ RIGIDEZ ESTRUCTURA kN,m]\r\n");
  const std::int32_t columnas = ColumnasBanda(AnchoBanda);
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    anade("Nudo Nº:" + alinea_derecha(entero_a_texto(n + 1), 5) + " \r\n");
    for (int i = 0; i < 6; ++i) {
      const auto fila = MatrizRigidez.datos[6LL * n + i];
      for (std::int32_t k = 0; k < columnas; ++k) {
        // Each entry fixed-point, 12 characters wide, and a blank.
        if (usado + MaxFijoRapido + 1 > bloque.size()) vacia();
        const int largo = EscribeFijo(bloque.data() + usado, fila[k], decimales, 12);
        if (largo >= 0) {
          usado += static_cast<std::size_t>(largo);
          bloque[usado++] = ' ';
        } else {
          anade(formatea_fijo(fila[k], decimales, 12));
          anade(" ");
        }
      }
      anade("\r\n");
    }
    anade("\r\n");
  }
  vacia();
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// End forces and reactions

void TEstructura::CalculaEsfuerzos() {
  comprueba_solucion(*this);
  for (std::int32_t k = 0; k < NumBarras; ++k) {
    TBarra& barra = Barras[k];
    double u[12];
    for (int i = 0; i < 6; ++i) {
      u[i] = VectorDesplazamientos[6LL * (barra.NudoI.Numero - 1) + i];
      u[6 + i] = VectorDesplazamientos[6LL * (barra.NudoF.Numero - 1) + i];
    }
    // Local displacements: MatrizGiro on each end.
    double local[12];
    for (int extremo = 0; extremo < 2; ++extremo)
      for (int i = 0; i < 6; ++i) {
        double s = 0.0;
        for (int j = 0; j < 6; ++j) s += barra.MatrizGiro.datos[i][j] * u[6 * extremo + j];
        local[6 * extremo + i] = s;
      }
    TMatriz& esfuerzos = barra.Esfuerzos;
    dimensiona_matriz(esfuerzos, 12, 1, 0.0);
    for (int i = 0; i < 12; ++i) {
      double s = 0.0;
      for (int j = 0; j < 12; ++j) s += barra.RigidezLocal.datos[i][j] * local[j];
      s -= barra.CargasEquivalentes.datos[i][0];
      // Internal-force signs: the nodes' forces on the bar with 0, 4, 5, 7, 8 and 9 reversed.
      const bool invierte = i == 0 || i == 4 || i == 5 || i == 7 || i == 8 || i == 9;
      esfuerzos.datos[i][0] = invierte ? -s : s;
    }
  }
}

void TEstructura::CalculaReacciones() {
  comprueba_solucion(*this);
  const std::int64_t filas = grados_totales(*this);
  const std::int32_t b = AnchoBanda;
  const std::int32_t ultima = 6 * (2 * b + 1) - 1;
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    TNudo& nudo = Nudos[n];
    for (int i = 0; i < 6; ++i) {
      nudo.Reacciones[i] = 0.0;
      if (nudo.Muelles[i] == 0.0) continue;
      const auto fila = MatrizRigidez.datos[6LL * n + i];
      const std::int64_t base = 6LL * (n - b);
      double s = 0.0;
      for (std::int32_t k = 0; k <= ultima; ++k) {
        const std::int64_t g = base + k;
        if (g >= 0 && g < filas) s += fila[k] * VectorDesplazamientos[g];
      }
      nudo.Reacciones[i] = s - fila[ultima + 1];
    }
  }
}
