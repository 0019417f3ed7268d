#include "drawings/detailing/replanteo_barras.hpp"

// The setting-out walks each longitudinal line once, keeping the segment before the current
// vertex (b, its direction pointing back from the vertex) and the one after it (a). A vertex with
// a segment on each side moves by the cover: the shifts come as magnitudes from
// calcula_desplazamiento_vertice, take their signs from the quadrant of the bisector on the
// requested side, and shrink to the perpendicular of the line where the bar runs straight on or
// ends. The first and last points are guide points and stay where they are.
//
// The whole output is built in memory before any file is created, so a run that ends on bad
// input leaves no half-written setting-out file behind.

#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double kNoDado = -1000.0;

// x rounded to k decimals, halves to even.
double redondea_decimales(double x, int k) {
  const double escala = std::pow(10.0, k);
  return static_cast<double>(redondea_par(x * escala)) / escala;
}

// A field of a point-list line: "x y" gives a point, "L>a" a polar step.
bool lee_punto_campo(const std::string& campo, double& x, double& y) {
  int n = 0;
  TCampos partes;
  separa_campos_linea_planos(campo, ' ', n, partes);
  return n == 2 && convierte_real(partes[1], x) && convierte_real(partes[2], y);
}

bool lee_paso_polar(const std::string& campo, double& longitud, double& angulo) {
  const auto p = campo.find('>');
  if (p == std::string::npos) return false;
  std::string l = campo.substr(0, p);
  std::string a = campo.substr(p + 1);
  quita_blancos_iniciales(l);
  quita_blanco_final(l);
  quita_blancos_iniciales(a);
  quita_blanco_final(a);
  return convierte_real(l, longitud) && convierte_real(a, angulo);
}

// Reduces a direction above 360 by whole turns, into (0, 360]. A polar step's direction comes
// from the file as written: one of 1e300 (or infinity) took turns off one at a time for ever. The
// remainder is exact, so a direction below 720 comes out as the one subtraction gave.
double reduce_direccion(double a) {
  if (!(a > 360.0) || !std::isfinite(a)) return a;
  const double r = std::fmod(a, 360.0);
  return r == 0.0 ? 360.0 : r;
}

// The signed shift of a vertex: the magnitudes, their signs by the quadrant of the bisector on
// side `lado`, and only the perpendicular part where the line runs straight on or ends.
void desplaza_vertice(double& dx, double& dy, double lb, double mb, double ab, double la, double ma,
                      double aa, double d, const std::string& lado,
                      const OpcionesReplanteo& opciones) {
  calcula_desplazamiento_vertice(dx, dy, lb, mb, ab, la, ma, aa, d);
  if (lado != "+" && lado != "-") return;
  ab = reduce_direccion(ab);
  aa = reduce_direccion(aa);
  double theta;
  if (lado == "+")
    theta = ab - aa > 0 ? (ab + aa) / 2.0 : (360.0 - aa + ab) / 2.0 + aa;
  else if (ab - aa > 0)  // the opposite of the "+" bisector, or the side walls' own direction
    theta = opciones.menos_con_media_girada ? std::fabs(aa - (360.0 - aa + ab) / 2.0)
                                            : (ab + aa) / 2.0 + 180.0;
  else
    theta = std::fabs((ab + aa) / 2.0);
  // The "+" bisector of a sharp turn comes out above 360: it is the same direction a turn lower.
  if (theta > 360.0) theta -= 360.0;
  if (theta > 90.0 && theta <= 180.0) {
    dx = -dx;
  } else if (theta > 180.0 && theta <= 270.0) {
    dx = -dx;
    dy = -dy;
  } else if (theta > 270.0 && theta <= 360.0) {
    dy = -dy;
  }
  if (la == 0.0) aa = ab + 180.0;
  if (std::fabs(ab - aa) == 180.0) {
    const double phi = (ab + aa) / 2.0 * 6.283185307179586477 / 360.0;
    dx = redondea_decimales(std::fabs(std::cos(phi)) * dx, 2);
    dy = redondea_decimales(std::fabs(std::sin(phi)) * dy, 2);
  }
}

// The field i of a split line; past the table, an empty field.
const std::string& campo_linea(const TCampos& campos, int i) {
  static const std::string vacio;
  return i >= TCampos::minimo && i <= TCampos::maximo ? campos[i] : vacio;
}

// "No existe " test: PHI1, S1 and N1 all -1000.
bool posicion_sin_barras(const TCampos& datos, int n) {
  if (n < 3) return false;
  for (int k = 1; k <= 3; ++k) {
    double v = 0.0;
    if (!convierte_real(datos[k], v) || v != kNoDado) return false;
  }
  return true;
}

// The cover of the position that the line "#<number>" opens: the second cover from its first
// position on, the run's cover otherwise (and for a number that does not read).
double recubrimiento_posicion(const std::string& linea, double d,
                              const OpcionesReplanteo& opciones) {
  if (opciones.posicion_recubrimiento_alto == 0) return d;
  std::string numero = linea.substr(linea.find('#') + 1);
  quita_blancos_iniciales(numero);
  quita_blanco_final(numero);
  int posicion = 0;
  if (!convierte_entero(numero, posicion)) return d;
  return posicion >= opciones.posicion_recubrimiento_alto ? opciones.recubrimiento_alto : d;
}

// Reads the next line of `f`; false at the end of the file.
bool lee_siguiente(TArchivoTexto& f, std::string& linea) {
  if (f.fin_archivo()) return false;
  linea = f.lee_linea();
  return true;
}

}  // namespace

std::string replantea_linea_longitudinal(const std::string& linea, const std::string& lado,
                                         double d, const OpcionesReplanteo& opciones, bool es_final,
                                         PendientesReplanteo* pendientes) {
  const bool invertida = es_final && opciones.final_con_lado_invertido;
  const std::string lado_linea = !invertida ? lado : lado == "+" ? "-" : lado == "-" ? "+" : lado;
  int c = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ',', c, campos);
  const int ultimo_campo = c;
  int marca = 0;
  if (!convierte_entero(campo_linea(campos, 1), marca)) {
    double r = 0.0;
    if (convierte_real(campo_linea(campos, 1), r)) marca = static_cast<int>(trunca(r));
  }

  TablaFija<double, 1, kPuntosReplanteo> X(0.0), Y(0.0);
  double lb = 0.0, ab = 0.0, mb = 0.0;
  double la = 0.0, aa = 0.0, ma = 0.0;
  const bool arrastra = opciones.pendientes_arrastradas && pendientes != nullptr;
  if (arrastra) {
    ma = pendientes->actual;
    mb = pendientes->previa;
  }
  const int decimales_direccion = es_final ? opciones.decimales_direccion_final : 3;
  int i = 2;
  int j = 1;
  // The fields walked: the line's own, one more for each polar step. A dropped repeated point
  // lowers the points written (c) but not the fields still to walk, so the rest of the line is
  // set out as well. Each pass moves j on by one or two; the table bounds the walk.
  int recorridos = c;
  while (i <= recorridos - 1 && j + 2 <= kPuntosReplanteo) {
    double x = 0.0, y = 0.0;
    // The point of the vertex.
    if (lee_punto_campo(campo_linea(campos, i), x, y)) {
      X[j] = x;
      Y[j] = y;
      ++i;
    }
    // The next point; repeated points are dropped.
    if (lee_punto_campo(campo_linea(campos, i), x, y)) {
      X[j + 1] = x;
      Y[j + 1] = y;
      while (X[j + 1] == X[j] && Y[j + 1] == Y[j] && i != recorridos) {
        ++i;
        --c;
        --marca;
        if (lee_punto_campo(campo_linea(campos, i), x, y)) {
          X[j + 1] = x;
          Y[j + 1] = y;
        }
      }
    }
    // The segment after the vertex.
    double longitud = 0.0, angulo = 0.0;
    const std::string& actual = campo_linea(campos, i);
    if (lee_punto_campo(actual, x, y)) {
      la = calcula_distancia_puntos(X[j], Y[j], X[j + 1], Y[j + 1]);
      aa = redondea_decimales(calcula_angulo_grados(X[j], Y[j], X[j + 1], Y[j + 1]),
                              decimales_direccion);
      if (aa < 0.0) aa += 360.0;
      ma = redondea_decimales(calcula_pendiente_recta(X[j], Y[j], X[j + 1], Y[j + 1]), 3);
    } else if (opciones.paso_polar_final_cierra && i == ultimo_campo &&
               lee_paso_polar(actual, longitud, angulo)) {
      // The step's end is the line's last point, reached like any point field.
      la = longitud;
      aa = redondea_decimales(angulo, opciones.decimales_direccion_polar);
      if (aa < 0.0) aa += 360.0;
      calcula_punto_polar(X[j + 1], Y[j + 1], la, X[j], Y[j], aa);
      ma = redondea_decimales(calcula_pendiente_recta(X[j], Y[j], X[j + 1], Y[j + 1]), 3);
      ++i;
    } else if (lee_paso_polar(actual, longitud, angulo)) {
      la = longitud;
      aa = redondea_decimales(angulo, opciones.decimales_direccion_polar);
      if (aa < 0.0) aa += 360.0;
      calcula_punto_polar(X[j + 1], Y[j + 1], la, X[j], Y[j], aa);
      ++i;
      ++c;
      ++recorridos;
      ++j;
    } else {
      la = 0.0;
      aa = 0.0;
      X[j + 1] = X[j];
      Y[j + 1] = Y[j];
      ++i;
      ++j;
    }
    // A vertex with a segment on each side moves; one where the line turns back on itself
    // (the 1000 m line that stands for the initial one) has no side and stays.
    const bool vuelta_atras = la != 0.0 && std::fmod(ab, 360.0) == std::fmod(aa, 360.0);
    if (lb != 0.0 && !vuelta_atras) {
      double dx = 0.0, dy = 0.0;
      desplaza_vertice(dx, dy, lb, mb, ab, la, ma, aa, d, lado_linea, opciones);
      X[j] += redondea_decimales(dx, 3);
      Y[j] += redondea_decimales(dy, 3);
      if (la == 0.0) {
        X[j + 1] = X[j];
        Y[j + 1] = Y[j];
        ++i;
      }
    }
    // On to the next vertex; the segment after it becomes the one before.
    ++j;
    if (la != 0.0) {
      lb = la;
      if (invertida) {
        ab = aa - 180.0;
        if (ab < 0.0) ab += 360.0;
      } else {
        ab = aa + 180.0;
        if (ab > 360.0) ab -= 360.0;
      }
      mb = ma;
      la = 0.0;
      aa = 0.0;
    }
  }

  if (arrastra) {
    pendientes->actual = ma;
    pendientes->previa = mb;
  }

  const Empate empate = opciones.empate_coordenadas;
  std::string salida = alinea_derecha(std::to_string(marca), 5);
  for (int k = 1; k <= c - 1 && k <= kPuntosReplanteo; ++k)
    salida += "," + formatea_fijo(X[k], 3, 20, empate) + formatea_fijo(Y[k], 3, 20, empate);
  return salida;
}

void genera_replanteo_estribo(int n, const TArmadurasEstribos& armaduras) {
  genera_replanteo_barras(BaseObra + "Med" + std::to_string(n), armaduras[n].recubrimiento, {});
}

void genera_replanteo_barras(const std::string& base, double d,
                             const OpcionesReplanteo& opciones) {
  TArchivoTexto entrada;
  if (opciones.abre_con_planos)
    abre_lectura_planos(entrada, "", base + ".tMp1");
  else
    abre_lectura(entrada, base + ".tMp1");
  // The opener has told the user; nothing is written for a file that is not there.
  if (!entrada.abierto()) return;

  std::vector<std::string> salida;
  PendientesReplanteo pendientes;
  std::string linea;
  for (int k = 0; k < 2 && lee_siguiente(entrada, linea); ++k) salida.push_back(linea);
  bool hay_linea = lee_siguiente(entrada, linea);
  while (hay_linea) {
    if (linea.find('#') == std::string::npos) {
      hay_linea = lee_siguiente(entrada, linea);
      continue;
    }
    const std::string posicion = linea;
    if (opciones.ignora_posicion_final && entrada.fin_archivo()) break;
    if (posicion == opciones.progreso_1 || posicion == opciones.progreso_2)
      escribe_mensaje_menu("Generando replanteo " + posicion);
    salida.push_back(posicion);

    std::string datos;
    if (!lee_siguiente(entrada, datos)) break;
    salida.push_back(datos);
    int nd = 0;
    TCampos campos_datos;
    separa_campos_linea_planos(datos, ' ', nd, campos_datos);
    if (posicion_sin_barras(campos_datos, nd)) {
      escribe_mensaje_menu("No existe " + posicion);
      do {
        hay_linea = lee_siguiente(entrada, linea);
      } while (hay_linea && linea.find('#') == std::string::npos);
      continue;
    }
    const double recubrimiento = recubrimiento_posicion(posicion, d, opciones);
    const std::string lado_inicial = nd >= 14 ? campos_datos[14] : std::string();
    const std::string lado_final = nd >= 15 ? campos_datos[15] : std::string();

    // The groups of the position, up to its "." line. A file that ends inside a position ends
    // the walk there.
    std::string transversal;
    hay_linea = lee_siguiente(entrada, transversal);
    while (hay_linea) {
      std::string inicial, final, patillas;
      if (!lee_siguiente(entrada, inicial) || !lee_siguiente(entrada, final) ||
          !lee_siguiente(entrada, patillas)) {
        hay_linea = false;
        break;
      }
      salida.push_back(transversal);
      salida.push_back(replantea_linea_longitudinal(inicial, lado_inicial, recubrimiento, opciones,
                                                    false, &pendientes));
      salida.push_back(inicial);
      salida.push_back(replantea_linea_longitudinal(final, lado_final, recubrimiento, opciones,
                                                    true, &pendientes));
      salida.push_back(final);
      salida.push_back(patillas);
      if (!lee_siguiente(entrada, transversal)) {
        hay_linea = false;
        break;
      }
      if (transversal == ".") {
        salida.push_back(".");
        hay_linea = lee_siguiente(entrada, linea);
        break;
      }
    }
  }
  entrada.cierra();

  // The temporary file, then the setting-out file copied from it.
  TArchivoTexto aux;
  if (opciones.aviso_temporal.empty()) {
    crea_archivo(aux, base + ".aux");
    if (!aux.abierto()) return;
  } else {
    resultado_es();
    aux.asigna(base + ".aux");
    if (!aux.crea()) {
      resultado_es();
      muestra_error_ok(opciones.aviso_temporal);
      return;
    }
  }
  escribe_o_descarta(base + ".aux", aux, [&] {
    for (const std::string& l : salida) aux.escribe_linea(l);
    aux.cierra();
  });
  TArchivoTexto copia;
  copia.asigna(base + ".aux");
  if (!copia.abre_lectura()) {
    resultado_es();
    avisa_archivo_no_encontrado_planos(base + ".aux");
    return;
  }
  TArchivoTexto tmp;
  tmp.asigna(base + ".tmp");
  if (!tmp.crea()) {
    resultado_es();
    copia.cierra();
    avisa_archivo_no_encontrado_planos(base + ".tmp");
    borra_fichero(base + ".aux");
    return;
  }
  try {
    escribe_o_descarta(base + ".tmp", tmp, [&] {
      while (!copia.fin_archivo()) tmp.escribe_linea(copia.lee_linea());
      tmp.cierra();
    });
  } catch (...) {
    // The half-written setting-out file is gone; the temporary one goes too.
    copia.cierra();
    borra_fichero(base + ".aux");
    throw;
  }
  copia.cierra();
  borra_fichero(base + ".aux");
}
