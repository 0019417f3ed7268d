// Loads of a frame from a load-hypothesis file, with its listing, and the main window's load
// table read back from the structure file. Layouts in frame/hipotesis.hpp.

#include "frame/hipotesis.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "ui/dataset.hpp"

namespace {

// Below this |d|·|p| a bar lies along the direction of a global row.
constexpr double ProductoModulosMinimo = 1e-10;

// The twelve values of a bar load in the order of the listing.
enum Valor { qx1, qy1, qz1, qx2, qy2, qz2, mx1, my1, mz1, mx2, my2, mz2, NumValores };
using Valores = std::array<double, NumValores>;

// A row of the hypothesis table, read.
struct FilaHipotesis {
  char tipo = ' ';
  char direccion = ' ';  // upper case
  bool global = false;
  double angulo = 90.0;  // θ [degrees]
  double a = 0.0, c = -1.0;
  double q1 = 0.0, q2 = 0.0;
  int primera = -1, ultima = -1;  // bar numbers (from 1)

  bool distribuida() const { return tipo == 'Q' || tipo == 'q'; }
  bool de_momento() const { return tipo == 'P' || tipo == 'p' || tipo == 'm'; }
};

// The first and second parts of a field split at `separador` ("x" for a part that is absent).
std::array<std::string, 2> dos_partes(const std::string& campo, char separador) {
  int n = 0;
  TCampos partes;
  separa_campos(campo, separador, n, partes);
  return {recorta(partes[1]), recorta(partes[2])};
}

double real_o(const std::string& texto, double defecto) {
  double v = defecto;
  bool ok = false;
  lee_real_defecto(texto, v, ok, defecto);
  return v;
}

// Reads a row; "" when it can be applied, otherwise why not.
std::string lee_fila(const std::string& linea, FilaHipotesis& fila) {
  int n = 0;
  TCampos c;
  try {
    separa_campos(linea, '|', n, c);
  } catch (const ErrorRango&) {
    return "tiene demasiados campos";
  }
  const std::string tipo = recorta(c[1]);
  const std::string direccion = n >= 2 ? recorta(c[2]) : std::string();
  if (tipo.empty() || direccion.empty()) return "no tiene letra de tipo de carga o de dirección";
  fila.tipo = tipo[0];
  fila.direccion = mayusculas(direccion)[0];

  const auto ejes = dos_partes(c[3], '/');
  fila.global = !ejes[0].empty() && (ejes[0][0] == 'G' || ejes[0][0] == 'g');
  fila.angulo = real_o(ejes[1], 90.0);

  const auto tramo = dos_partes(c[4], '/');
  fila.a = real_o(tramo[0], 0.0);
  fila.c = real_o(tramo[1], -1.0);

  const auto valores = dos_partes(c[5], '/');
  fila.q1 = real_o(valores[0], 0.0);
  fila.q2 = real_o(valores[1], fila.q1);

  const auto barras = dos_partes(c[6], 'a');
  bool ok = false;
  lee_entero_defecto(barras[0], -1, fila.primera, ok);
  lee_entero_defecto(barras[1], fila.primera, fila.ultima, ok);
  return "";
}

// Axis of a direction letter: 0 X, 1 Y, 2 Z; -1 for any other letter.
int eje_de(char direccion) {
  switch (direccion) {
    case 'X':
      return 0;
    case 'Y':
      return 1;
    case 'Z':
      return 2;
    default:
      return -1;
  }
}

// The twelve values that the row gives to a bar of direction d (end minus start, not zero).
Valores valores_en_barra(const FilaHipotesis& f, const std::array<double, 3>& d) {
  Valores v{};
  const int eje = eje_de(f.direccion);
  if (eje < 0) return v;
  TTresReales ejes[3];
  if (f.global) EjesLocales(d[0], d[1], d[2], ejes[0], ejes[1], ejes[2]);
  if (f.de_momento()) {
    if (!f.global) {
      v[mx1 + eje] = f.q1;
      v[mx2 + eje] = f.q2;
      return v;
    }
    // About the global axis: the row acts on every bar as the same row in local axes acts on a
    // bar whose axes are the global ones (a bar along +X); each local value takes the cosine of
    // its axis with the global one, with the sense of rotation of each (SignoGiro).
    for (int i = 0; i < 3; ++i) {
      const double coseno = SignoGiro[i] * SignoGiro[eje] * ejes[i][eje];
      v[mx1 + i] = coseno * f.q1;
      v[mx2 + i] = coseno * f.q2;
    }
    return v;
  }
  if (!f.distribuida()) return v;

  const double phi = f.angulo / 180.0 * std::numbers::pi;
  const double A1 = f.q1 * std::cos(phi), A2 = f.q2 * std::cos(phi);
  const double B1 = f.q1 * std::sin(phi), B2 = f.q2 * std::sin(phi);
  if (!f.global) {  // local axes: qx = A, and B across the bar
    v[qx1] = A1;
    v[qx2] = A2;
    v[eje == 2 ? qz1 : qy1] = B1;
    v[eje == 2 ? qz2 : qy2] = B2;
    return v;
  }
  // Global axes: the row pushes with B towards the negative axis of its direction and with A
  // against p, the part of the bar across that axis (d without the direction's component); a bar
  // along the axis takes the next axis for p (X for Z, Y for X, Z for Y). Each local component is
  // the part of that load along its axis.
  std::array<double, 3> p = d;
  p[eje] = 0.0;
  double modulo_p = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  const double modulo_d = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (modulo_d * modulo_p <= ProductoModulosMinimo) {
    p = {0.0, 0.0, 0.0};
    p[(eje + 1) % 3] = 1.0;
    modulo_p = 1.0;
  }
  for (int i = 0; i < 3; ++i) {
    const TTresReales& e = ejes[i];
    const double por_a = (p[0] * e[0] + p[1] * e[1] + p[2] * e[2]) / modulo_p;
    const double por_b = e[eje];
    v[qx1 + i] = por_a * A1 + por_b * B1;
    v[qx2 + i] = por_a * A2 + por_b * B2;
  }
  return v;
}

// The values of a bar load, and back.
Valores valores_de(const TCargaP& c) {
  return {c.Qx1, c.Qy1, c.Qz1, c.Qx2, c.Qy2, c.Qz2, c.Mx1, c.My1, c.Mz1, c.Mx2, c.My2, c.Mz2};
}
void pon_valores(TCargaP& c, const Valores& v) {
  c.Qx1 = v[qx1], c.Qy1 = v[qy1], c.Qz1 = v[qz1], c.Qx2 = v[qx2], c.Qy2 = v[qy2], c.Qz2 = v[qz2];
  c.Mx1 = v[mx1], c.My1 = v[my1], c.Mz1 = v[mz1], c.Mx2 = v[mx2], c.My2 = v[my2], c.Mz2 = v[mz2];
}

// The note of the listing for a row that loads nothing.
std::string nota_fila(int fila, const std::string& texto, const std::string& motivo) {
  return "Fila " + entero_a_texto(fila) + " (" + texto + ") no carga ninguna barra: " + motivo +
         ".";
}

// Why a row that names bars loads none of them.
std::string motivo_sin_carga(const FilaHipotesis& f) {
  if (eje_de(f.direccion) < 0) return "la dirección no es X, Y ni Z";
  if (!f.distribuida() && !f.de_momento()) return "el tipo de carga no es Q, q, P, p ni m";
  if (!(f.c > LongitudCargadaMinima))
    return "la longitud cargada c = " + formatea_general(f.c, 6) + " m no pasa de " +
           formatea_general(LongitudCargadaMinima, 6) + " m";
  if (f.q1 == 0.0 && f.q2 == 0.0) return "sus valores son nulos";
  return "el tramo cargado queda fuera de todas sus barras";
}

// Why a row cannot be applied to bars primera to ultima (from 1): a start or a length that is not
// a finite number, or a start farther from a bar than the bar's length; "" when it can.
std::string tramo_imposible(const FilaHipotesis& f, const Arreglo<TBarra>& barras, int primera,
                            int ultima) {
  if (!std::isfinite(f.a) || !std::isfinite(f.c) || !std::isfinite(f.a + f.c))
    return "tiene un inicio a o una longitud c que no es un número finito";
  for (int k = primera; k <= ultima; ++k) {
    const double L = barras[k - 1].Longitud;
    if (f.a < -L || f.a > 2.0 * L)
      return "empieza en a = " + formatea_general(f.a, 6) + " m, fuera de la barra " +
             entero_a_texto(k) + " (de " + formatea_general(L, 6) +
             " m) en más que su longitud";
  }
  return "";
}

// The part of the row's stretch [a, a + c] on a bar of length L: its start and length, and
// `valores`(t1, t2) called with the places of its ends as shares of the row's length (0 and 1 when
// the whole stretch lies on the bar). False, with an empty load, when the stretch starts beyond
// the bar's end or lies wholly before its start. A row of no length (c ≤ LongitudCargadaMinima)
// keeps a and c, clipped only at the bar's end, for the listing to empty it.
template <class Valores_>
bool tramo_en_barra(const FilaHipotesis& f, double L, double& a, double& c, Valores_&& valores) {
  a = c = 0.0;
  if (f.a > L) return false;
  if (!(f.c > LongitudCargadaMinima)) {
    a = f.a;
    c = f.a + f.c <= L ? f.c : L - f.a;
    valores(0.0, 1.0);
    return true;
  }
  const double inicio = std::max(f.a, 0.0), fin = std::min(f.a + f.c, L);
  if (!(fin > inicio)) return false;
  a = inicio;
  c = inicio == f.a && fin == f.a + f.c ? f.c : fin - inicio;
  valores((inicio - f.a) / f.c, (fin - f.a) / f.c);
  return true;
}

// The values of a stretch clipped to the shares t1 and t2 of the row's length: each pair varies
// linearly from its first value to its second over the row.
Valores recorta_valores(const Valores& v, double t1, double t2) {
  if (t1 == 0.0 && t2 == 1.0) return v;
  Valores r = v;
  for (int k = 0; k < NumValores / 2; ++k) {
    // Pairs: the first three values with the next three, then the same among the moments.
    const int i = k < 3 ? k : k + 3, j = i + 3;
    r[i] = v[i] + (v[j] - v[i]) * t1;
    r[j] = v[i] + (v[j] - v[i]) * t2;
  }
  return r;
}

void anade_carga(TBarra& b, const TCargaP& carga) {
  b.Cargas.fija_longitud(b.NumCargas + 1);
  b.Cargas[b.NumCargas] = carga;
  ++b.NumCargas;
}

std::string fijo_listado(double x) { return formatea_fijo(x, 3, 7); }

// The listing line of load `k` (from 0) of bar `i` (from 0).
std::string linea_listado(const TBarra& b, int i, int k) {
  const TCargaP& c = b.Cargas[k];
  std::string l = alinea_derecha(entero_a_texto(i + 1), 5) + " " +
                  alinea_derecha(entero_a_texto(k + 1), 5) + " ";
  const Valores v = valores_de(c);
  for (int j = 0; j < NumValores; ++j) l += fijo_listado(v[j]) + (j + 1 < NumValores ? " " : "");
  // Points where the loaded length begins and ends.
  const double L = b.Longitud;
  const double ti = L > 0.0 ? c.PosicionInicial / L : 0.0;
  const double tf = L > 0.0 ? (c.PosicionInicial + c.LongitudCargada) / L : 0.0;
  const double dx = b.NudoF.X - b.NudoI.X, dy = b.NudoF.Y - b.NudoI.Y, dz = b.NudoF.Z - b.NudoI.Z;
  l += " |i ";
  for (double p : {b.NudoI.X + dx * ti, b.NudoI.Y + dy * ti, b.NudoI.Z + dz * ti})
    l += fijo_listado(p) + " ";
  l += " |f ";
  l += fijo_listado(b.NudoI.X + dx * tf) + " " + fijo_listado(b.NudoI.Y + dy * tf) + " " +
       fijo_listado(b.NudoI.Z + dz * tf) + " " + fijo_listado(c.PosicionInicial) + " " +
       fijo_listado(c.LongitudCargada);
  return l;
}

// A field of the loads dataset from a text of the file. Numbers are read with the point, whatever
// the locale; a text that is not one goes to the dataset, whose conversion error tells it.
void pon_campo(ui::Campo& campo, const std::string& texto) {
  if (campo.DataType() == ui::TipoCampo::ftFloat) {
    double v = 0.0;
    if (convierte_real(texto, v)) return campo.SetAsFloat(v);
  } else if (campo.DataType() == ui::TipoCampo::ftInteger) {
    int v = 0;
    if (convierte_entero(texto, v)) return campo.SetAsInteger(v);
  }
  campo.SetAsString(texto);
}

}  // namespace

std::string MensajeFilaHipotesis(const std::string& archivo, int fila, const std::string& texto,
                                 const std::string& motivo) {
  return "Error en la hipótesis " + archivo + ": la fila " + entero_a_texto(fila) + " (" + texto +
         ") " + motivo + ". La fila no se aplica.";
}

// ---------------------------------------------------------------------------------------------
// Hypothesis file and listing

int TEstructura::LeeHipotesis(std::int32_t numero, bool reemplaza, const std::string& nombre) {
  if (reemplaza) BorraCargas();
  const std::int32_t num_barras = std::min<std::int32_t>(NumBarras, Barras.longitud());
  const std::string archivo = Carpeta + nombre + ".HIP";
  std::vector<std::string> sin_carga;  // the notes of the rows that load nothing

  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (f.abierto()) {
    bool encontrado = false;
    cabecera_contiene(CabeceraTablaHipotesis, f, encontrado);
    int num_fila = 0;
    while (encontrado && !f.fin_archivo()) {
      const std::string linea = f.lee_linea();
      if (contiene(linea, FinTabla)) break;
      const std::string texto = recorta(linea);
      if (texto.empty()) continue;
      ++num_fila;

      FilaHipotesis fila;
      if (const std::string motivo = lee_fila(texto, fila); !motivo.empty()) {
        muestra_error_ok(MensajeFilaHipotesis(archivo, num_fila, texto, motivo));
        continue;
      }
      if (fila.primera == -1 || fila.ultima < fila.primera) {
        sin_carga.push_back(nota_fila(num_fila, texto, "no nombra ninguna barra"));
        continue;
      }
      if (fila.primera < 1 || fila.ultima > num_barras) {
        muestra_error_ok(MensajeFilaHipotesis(archivo, num_fila, texto,
                                              "carga las barras " + entero_a_texto(fila.primera) +
                                                  " a " + entero_a_texto(fila.ultima) +
                                                  " y el modelo tiene " +
                                                  entero_a_texto(num_barras) + " barras"));
        continue;
      }
      if (const std::string motivo = tramo_imposible(fila, Barras, fila.primera, fila.ultima);
          !motivo.empty()) {
        muestra_error_ok(MensajeFilaHipotesis(archivo, num_fila, texto, motivo));
        continue;
      }
      bool carga_algo = false;
      for (int k = fila.primera; k <= fila.ultima; ++k) {
        TBarra& b = Barras[k - 1];
        TCargaP carga;
        if (tramo_en_barra(fila, b.Longitud, carga.PosicionInicial, carga.LongitudCargada,
                           [&](double en_a, double en_c) {
                             const Valores v = valores_en_barra(
                                 fila, {b.NudoF.X - b.NudoI.X, b.NudoF.Y - b.NudoI.Y,
                                        b.NudoF.Z - b.NudoI.Z});
                             pon_valores(carga, recorta_valores(v, en_a, en_c));
                           }))
          carga_algo = carga_algo || (carga.LongitudCargada > LongitudCargadaMinima &&
                                      valores_de(carga) != Valores{});
        anade_carga(b, carga);
      }
      if (!carga_algo) sin_carga.push_back(nota_fila(num_fila, texto, motivo_sin_carga(fila)));
    }
    f.cierra();
  }

  // The listing; loads too short to carry force are emptied whether or not it can be written.
  std::vector<std::string> lineas = {"Hipótesis " + entero_a_texto(numero),
                                     CabeceraListadoHipotesis, "."};
  for (std::int32_t i = 0; i < num_barras; ++i) {
    TBarra& b = Barras[i];
    for (std::int32_t k = 0; k < b.NumCargas; ++k) {
      if (b.Cargas[k].LongitudCargada <= LongitudCargadaMinima) {
        pon_valores(b.Cargas[k], Valores{});
        continue;
      }
      lineas.push_back(linea_listado(b, i, k));
    }
  }
  lineas.insert(lineas.end(), sin_carga.begin(), sin_carga.end());
  const std::string listado = Carpeta + nombre + ".HIP.DAT";
  if (!sin_carga.empty()) {
    const std::int64_t filas = static_cast<std::int64_t>(sin_carga.size());
    muestra_en_salida(salida_estado_principal(),
                      "Hipótesis " + nombre + ": " + entero_a_texto(filas) +
                          (filas == 1 ? " fila no carga" : " filas no cargan") +
                          " ninguna barra (véase " + ruta_pantalla(listado) + ")");
  }
  TArchivoTexto salida;
  crea_archivo(salida, listado);
  if (salida.abierto())
    escribe_o_descarta(listado, salida, [&] {
      for (const std::string& l : lineas) salida.escribe_linea(l);
      salida.cierra();
    });
  return static_cast<int>(sin_carga.size());
}

// ---------------------------------------------------------------------------------------------
// Load table of the structure file

void TEstructura::LeeCargasTabla(const std::string& ruta, ui::DataSet& cargas) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) return;
  bool encontrado = false;
  cabecera_contiene(CabeceraCargasTabla, f, encontrado);
  if (!encontrado) return;

  // A row that cannot be read leaves the table as it was, its filter included.
  const ui::PaqueteDatos anterior = cargas.Data();
  const bool filtrada = cargas.Filtered();
  const auto restaura = [&] {
    cargas.Cancel();
    cargas.SetData(anterior);
    cargas.SetFiltered(filtrada);
  };
  cargas.EmptyDataSet();
  int fila = 0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (contiene(linea, FinTabla)) break;
    if (recorta(linea).empty()) continue;
    ++fila;
    int n = 0;
    TCampos c;
    separa_campos(linea, ' ', n, c);

    cargas.SetFiltered(false);
    cargas.Append();
    try {
      pon_campo(cargas.FieldByName("Carga n."), c[1]);
      pon_campo(cargas.FieldByName("Fila de Barras"), c[2]);
      pon_campo(cargas.FieldByName("x [m]"), c[3]);
      ui::Campo& tipo = cargas.FieldByName("Tipo Carga");
      pon_campo(tipo, c[4]);
      pon_campo(cargas.FieldByName("P/M  o q1/m1 [kN,m]"), c[5]);
      const char t = tipo.AsString().empty() ? ' ' : tipo.AsString()[0];
      if (t == 'm' || t == 'q') pon_campo(cargas.FieldByName("q2/m2 [kN,m]"), c[6]);
      if (t == 'P' || t == 'q') pon_campo(cargas.FieldByName("Angulo"), c[7]);
      if (t == 'm' || t == 'q') pon_campo(cargas.FieldByName("L [m]"), c[8]);
      const bool global = !c[9].empty() && (c[9][0] == 'G' || c[9][0] == 'g');
      cargas.FieldByName("Global").SetAsString(global ? "G" : "L");
      cargas.Post();
    } catch (const ErrorConversion& error) {
      restaura();
      throw ErrorConversion("Error en la tabla de cargas del archivo " + ruta_pantalla(ruta) +
                            ", fila " + entero_a_texto(fila) + ": " + error.what() +
                            ". La tabla de cargas no se lee.");
    } catch (...) {
      // Nor is the record half filled; the error ends the reading.
      restaura();
      throw;
    }
  }
  f.cierra();
}
