// Diagrams of values along the bars (displacements, rotations, internal forces) and the deformed
// shape, drawn over the picture of the model, and the force and envelope diagrams of a results
// dataset.
//
// A diagram is a list of points, each a base point on the structure, the direction in which its
// ordinate is plotted and its value; the tip of a point is its base moved by scale · sign · value
// along that direction. Every routine works out all its points first and only then draws, so that
// bad input (short arrays, a bar that does not exist, a field missing) ends the request before
// anything is drawn. The fit is that of the model picture (margin 0.2, box of the bars on the
// view's axes), so a diagram lands on the model drawn before it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listas.hpp"
#include "common/numeros.hpp"
#include "frame/dibujo_estructura.hpp"
#include "frame/estructura.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/lienzo.hpp"

namespace {

// Two neighbouring points whose angles differ by less than this lie on one straight run: their
// tips are joined even when the caller does not ask to join every point.
constexpr double ToleranciaMismoAngulo = 1e-5;
// A value range up to this counts as no range: the automatic scale then takes the model's size
// alone.
constexpr double RangoNulo = 1e-5;
// The automatic scale is never below this (model metres per unit of value).
constexpr double EscalaMinima = 0.001;
// The scale drawn when the scale edit's text is not a number.
constexpr double EscalaDefecto = 0.01;

// A force component of the results datasets: its field and the colour of its diagram.
struct Componente {
  const char* campo;
  ui::TColor color;
};
constexpr Componente kComponentes[6] = {
    {"N_kN", 0x0000FF},   {"Vy_kN", 0xFF0000},  {"Vz_kN", 0x327FCD},
    {"Mx_kNm", 0x8FBC8F}, {"My_kNm", 0x008000}, {"Mz_kNm", 0x1987D9},
};

const Componente& componente_esfuerzo(int codigo) {
  if (codigo < 1 || codigo > 6)
    throw ErrorRango("Componente de esfuerzo " + std::to_string(codigo) +
                     " desconocida: se esperaba de 1 (N) a 6 (Mz)");
  return kComponentes[codigo - 1];
}

// The fit of the pictures of the model: the bars' box on the view's axes, widened by the four
// fractions in the model picture's order (right, left with the new right end, top, bottom with
// the new top). False for an unknown view letter.
bool ajuste_diagrama(const TEstructura& e, const ui::Image& imagen, char vista, double arriba,
                     double abajo, double izquierda, double derecha, EscalaImagen& ajuste) {
  double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
  if (!e.LimitesVista(vista, hmin, hmax, vmin, vmax)) return false;
  hmax += (hmax - hmin) * derecha;
  hmin -= (hmax - hmin) * izquierda;
  vmax += (vmax - vmin) * arriba;
  vmin -= (vmax - vmin) * abajo;
  ajuste = ajusta_vista(imagen, hmin, hmax, vmin, vmax);
  return true;
}

// A line between two model points (h, v) of the view.
struct Segmento {
  double h1, v1, h2, v2;
};

void dibuja_segmentos(ui::Image& imagen, const EscalaImagen& ajuste,
                      const std::vector<Segmento>& segmentos) {
  for (const Segmento& s : segmentos) ajuste.linea(imagen, s.h1, -s.v1, s.h2, -s.v2);
}

void comprueba_longitud(const char* rutina, const char* que, long long tiene, long long necesita) {
  if (tiene < necesita)
    throw ErrorRango(std::string(rutina) + ": " + que + " tiene " + std::to_string(tiene) +
                     " elementos y se necesitan " + std::to_string(necesita));
}

// The points of a force diagram read from a results dataset.
struct PuntosEsfuerzo {
  Arreglo<double> bases_h, bases_v, angulos, valores;
  Arreglo<std::int32_t> signos;
  Arreglo<std::int32_t> barras;  // the bar number of each point
};

// Reads every record (that passes the dataset's filter) from the first: the base point from the
// view's two position fields, the angle of the record's bar less pi/2, the component's value and
// the sign 1. Nothing for an unknown view letter.
PuntosEsfuerzo lee_puntos_esfuerzo(const TEstructura& e, ui::DataSet& datos, char vista,
                                   const Componente& componente) {
  PuntosEsfuerzo p;
  int eje_h = 0, eje_v = 0;
  if (!ejes_vista(vista, eje_h, eje_v)) return p;
  static constexpr const char* kPosiciones[3] = {"X_m", "Y_m", "Z_m"};
  datos.First();
  if (datos.Eof()) return p;
  const ui::Campo& barra = datos.FieldByName("Barra");
  const ui::Campo& h = datos.FieldByName(kPosiciones[eje_h]);
  const ui::Campo& v = datos.FieldByName(kPosiciones[eje_v]);
  const ui::Campo& valor = datos.FieldByName(componente.campo);
  const long long num_barras = e.Barras.longitud();
  for (; !datos.Eof(); datos.Next()) {
    const int b = barra.AsInteger();
    if (b < 1 || b > num_barras)
      throw ErrorRango("Resultados, registro " + std::to_string(datos.RecNo()) + ": la barra " +
                       std::to_string(b) + " no existe (la estructura tiene " +
                       std::to_string(num_barras) + ")");
    p.bases_h.push_back(h.AsFloat());
    p.bases_v.push_back(v.AsFloat());
    p.angulos.push_back(e.Barras[b - 1].Alfa - std::numbers::pi / 2);
    p.valores.push_back(valor.AsFloat());
    p.signos.push_back(1);
    p.barras.push_back(b);
  }
  return p;
}

// The larger of the model's two extents on the view's axes (the bars' box, not widened).
double tamano_modelo(const TEstructura& e, char vista) {
  double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
  e.LimitesVista(vista, hmin, hmax, vmin, vmax);
  return std::max(hmax - hmin, vmax - vmin);
}

// With `automatica`, writes into the edit the scale that plots the values' range as one fifth of
// the model's size (one tenth of the size when the values have no range), at least EscalaMinima.
// Returns the scale the edit holds, EscalaDefecto when its text is not a number.
double escala_diagrama(const TEstructura& e, char vista, bool automatica,
                       const Arreglo<double>& valores, ui::Edit& edit) {
  if (automatica) {
    const double rango = maximo_reales(valores) - minimo_reales(valores);
    const double D = tamano_modelo(e, vista);
    double escala = rango > RangoNulo ? 0.2 * D / rango : 0.1 * D;
    if (escala < EscalaMinima) escala = EscalaMinima;
    edit.escribe(formatea_fijo(escala, 3));
  }
  double escala = EscalaDefecto;
  bool ok = false;
  lee_real_defecto(edit.Text, escala, ok, EscalaDefecto);
  return escala;
}

// The model as the force diagrams show it: bars 2 pixels wide, supports 1 pixel.
void dibuja_modelo(const TEstructura& e, ui::Image& imagen, char vista) {
  e.DibujaEstructura(imagen, vista, 2, 1, true, 0, 0, 0, 0, 0.5, false, Arreglo<std::string>{});
}

// The diagram of force points with ordinates and outline, bars not joined across corners. The
// outline runs along the points of one bar, and on to the next bar's only where the two points
// stand at one place (the jump at a shared node): bars side by side (the beams of a deck seen in
// plan) or bars a filter has set apart are never joined.
void dibuja_puntos_esfuerzo(const TEstructura& e, ui::Image& imagen, char vista, double escala,
                            const PuntosEsfuerzo& p, ui::TColor color, Arreglo<double>& puntas_h,
                            Arreglo<double>& puntas_v, Arreglo<double>& bases_h,
                            Arreglo<double>& bases_v) {
  const TMatriz sin_intermedios;
  Arreglo<double> ph, pv, bh, bv;
  const int n = p.valores.longitud();
  auto continua = [&](int i) {
    return p.barras[i + 1] == p.barras[i] ||
           (std::fabs(p.bases_h[i + 1] - p.bases_h[i]) < ToleranciaNudo &&
            std::fabs(p.bases_v[i + 1] - p.bases_v[i]) < ToleranciaNudo);
  };
  for (int inicio = 0; inicio < n;) {
    int fin = inicio;
    while (fin + 1 < n && continua(fin)) ++fin;
    Arreglo<double> th, tv, tbh, tbv, ang, val;
    Arreglo<std::int32_t> sig;
    for (int i = inicio; i <= fin; ++i) {
      tbh.push_back(p.bases_h[i]);
      tbv.push_back(p.bases_v[i]);
      ang.push_back(p.angulos[i]);
      val.push_back(p.valores[i]);
      sig.push_back(p.signos[i]);
    }
    e.DibujaDiagrama(imagen, vista, escala, tbh, tbv, ang, val, sig, color, true, true, th, tv, tbh,
                     tbv, Arreglo<std::int32_t>{}, sin_intermedios, sin_intermedios,
                     sin_intermedios, 0, 0, 0, 0, false);
    ph.insert(ph.end(), th.begin(), th.end());
    pv.insert(pv.end(), tv.begin(), tv.end());
    bh.insert(bh.end(), tbh.begin(), tbh.end());
    bv.insert(bv.end(), tbv.begin(), tbv.end());
    inicio = fin + 1;
  }
  puntas_h = ph;
  puntas_v = pv;
  bases_h = bh;
  bases_v = bv;
}

// Keeps a dataset's filter text and gives it back when it goes out of scope (also when the
// request ends early): filtering off, the text restored, filtering on.
class FiltroGuardado {
 public:
  explicit FiltroGuardado(ui::DataSet& datos) : datos_(datos), texto_(datos.Filter()) {}
  FiltroGuardado(const FiltroGuardado&) = delete;
  FiltroGuardado& operator=(const FiltroGuardado&) = delete;
  ~FiltroGuardado() {
    if (pendiente_) {
      // A request already ending: a kept text that does not parse leaves filtering off.
      try {
        restaura();
      } catch (const ErrorPeticion&) {
      }
    }
  }
  // Only the records of the kept filter whose "Valor" is `extremo`.
  void filtra_extremo(const char* extremo) {
    pendiente_ = true;
    const std::string condicion = std::string("Valor='") + extremo + "'";
    datos_.SetFiltered(false);
    // The kept text goes in brackets, so that an "or" in it does not swallow the condition.
    datos_.SetFilter(texto_.empty() ? condicion : "(" + texto_ + ") and " + condicion);
    datos_.SetFiltered(true);
  }
  void restaura() {
    pendiente_ = false;
    datos_.SetFiltered(false);
    datos_.SetFilter(texto_);
    datos_.SetFiltered(true);
  }

 private:
  ui::DataSet& datos_;
  std::string texto_;
  bool pendiente_ = false;
};

}  // namespace

void TEstructura::DibujaDiagrama(
    ui::Image& imagen, char vista, double escala, const Arreglo<double>& bases_h,
    const Arreglo<double>& bases_v, const Arreglo<double>& angulos, const Arreglo<double>& valores,
    const Arreglo<std::int32_t>& signos, ui::TColor color, bool ordenadas, bool contorno,
    Arreglo<double>& puntas_h, Arreglo<double>& puntas_v, Arreglo<double>& bases_h_dibujadas,
    Arreglo<double>& bases_v_dibujadas, const Arreglo<std::int32_t>& num_intermedios,
    const TMatriz& valores_intermedios, const TMatriz& h_intermedios, const TMatriz& v_intermedios,
    double amplia_arriba, double amplia_abajo, double amplia_izquierda, double amplia_derecha,
    bool une_todos) const {
  const int n = valores.longitud();
  const char* rutina = "Diagrama";
  comprueba_longitud(rutina, "la lista de bases horizontales", bases_h.longitud(), n);
  comprueba_longitud(rutina, "la lista de bases verticales", bases_v.longitud(), n);
  comprueba_longitud(rutina, "la lista de ángulos", angulos.longitud(), n);
  comprueba_longitud(rutina, "la lista de signos", signos.longitud(), n);

  // Inputs and outputs may be the same arrays: the points are worked out apart.
  std::vector<double> th(n), tv(n), bh(n), bv(n);
  for (int i = 0; i < n; ++i) {
    const double ordenada = escala * signos[i] * valores[i];
    bh[i] = bases_h[i];
    bv[i] = bases_v[i];
    th[i] = bh[i] + ordenada * std::cos(angulos[i]);
    tv[i] = bv[i] + ordenada * std::sin(angulos[i]);
  }

  std::vector<Segmento> lineas;
  for (int i = 0; i < n; ++i) {
    if (ordenadas) lineas.push_back({bh[i], bv[i], th[i], tv[i]});
    if (!contorno || i >= n - 1) continue;
    if (!(std::fabs(angulos[i + 1] - angulos[i]) < ToleranciaMismoAngulo) && !une_todos) continue;
    const int b = i / 2;
    const int cuenta = b < num_intermedios.longitud() ? num_intermedios[b] : 0;
    if (cuenta <= 0) {
      lineas.push_back({th[i], tv[i], th[i + 1], tv[i + 1]});
      continue;
    }
    // The bar's curve through its intermediate points, plotted along the next point's angle.
    const double ch = std::cos(angulos[i + 1]), cv = std::sin(angulos[i + 1]);
    const double factor = escala * signos[i];
    auto punto = [&](int j, double& h, double& v) {
      const double y = valores_intermedios.datos[b][j];
      h = h_intermedios.datos[b][j] + factor * y * ch;
      v = v_intermedios.datos[b][j] + factor * y * cv;
    };
    for (int j = 0; j + 1 < cuenta; ++j) {
      Segmento s{};
      punto(j, s.h1, s.v1);
      punto(j + 1, s.h2, s.v2);
      lineas.push_back(s);
    }
  }

  EscalaImagen ajuste;
  if (ajuste_diagrama(*this, imagen, vista, amplia_arriba, amplia_abajo, amplia_izquierda,
                      amplia_derecha, ajuste)) {
    imagen.Canvas()->Pen.Color = color;
    dibuja_segmentos(imagen, ajuste, lineas);
  }
  puntas_h.assign(th.begin(), th.end());
  puntas_v.assign(tv.begin(), tv.end());
  bases_h_dibujadas.assign(bh.begin(), bh.end());
  bases_v_dibujadas.assign(bv.begin(), bv.end());
}

void TEstructura::DibujaDeformada(ui::Image& imagen, char vista, double escala,
                                  const Arreglo<double>& bases_h, const Arreglo<double>& bases_v,
                                  const Arreglo<double>& angulos, ui::TColor color,
                                  bool desplazamientos, bool contorno, Arreglo<double>& deformada_h,
                                  Arreglo<double>& deformada_v, double amplia_arriba,
                                  double amplia_abajo, double amplia_izquierda,
                                  double amplia_derecha) const {
  const int n = std::max(NumNudos, 0);
  const char* rutina = "Deformada";
  comprueba_longitud(rutina, "la lista de bases horizontales", bases_h.longitud(), n);
  comprueba_longitud(rutina, "la lista de bases verticales", bases_v.longitud(), n);
  comprueba_longitud(rutina, "la lista de ángulos", angulos.longitud(), n);
  if (VectorDesplazamientos.longitud() < 6LL * n)
    throw ErrorRango("Deformada: la estructura no tiene los desplazamientos de sus " +
                     std::to_string(n) + " nudos (¿está calculada?)");

  // Without a known view no displacement is shown: the points stay on their bases.
  int gh = 0, gv = 0, giro = 0;
  const bool vista_conocida = grados_vista(vista, gh, gv, giro);
  std::vector<double> dh(n), dv(n);
  for (int i = 0; i < n; ++i) {
    dh[i] = bases_h[i];
    dv[i] = bases_v[i];
    if (!vista_conocida) continue;
    dh[i] += std::fabs(escala * std::cos(angulos[i])) * VectorDesplazamientos[6LL * i + gh];
    dv[i] += std::fabs(escala * std::sin(angulos[i])) * VectorDesplazamientos[6LL * i + gv];
  }

  std::vector<Segmento> lineas;
  for (int i = 0; i < n; ++i) {
    if (desplazamientos) lineas.push_back({bases_h[i], bases_v[i], dh[i], dv[i]});
    if (contorno && i < n - 1) lineas.push_back({dh[i], dv[i], dh[i + 1], dv[i + 1]});
  }

  EscalaImagen ajuste;
  if (ajuste_diagrama(*this, imagen, vista, amplia_arriba, amplia_abajo, amplia_izquierda,
                      amplia_derecha, ajuste)) {
    imagen.Canvas()->Pen.Color = color;
    dibuja_segmentos(imagen, ajuste, lineas);
  }
  deformada_h.assign(dh.begin(), dh.end());
  deformada_v.assign(dv.begin(), dv.end());
}

void TEstructura::DibujaDiagramaEsfuerzo(ui::Image& imagen, char vista, ui::DataSet& resultados,
                                         int componente, bool escala_automatica,
                                         ui::Edit& edit_escala, Arreglo<double>& puntas_h,
                                         Arreglo<double>& puntas_v, Arreglo<double>& bases_h,
                                         Arreglo<double>& bases_v) const {
  puntas_h.clear();
  puntas_v.clear();
  bases_h.clear();
  bases_v.clear();
  const Componente& c = componente_esfuerzo(componente);
  const PuntosEsfuerzo p = lee_puntos_esfuerzo(*this, resultados, vista, c);
  const double escala = escala_diagrama(*this, vista, escala_automatica, p.valores, edit_escala);
  dibuja_modelo(*this, imagen, vista);
  dibuja_puntos_esfuerzo(*this, imagen, vista, escala, p, c.color, puntas_h, puntas_v, bases_h,
                         bases_v);
}

void TEstructura::DibujaEnvolvente(ui::Image& imagen, char vista, ui::DataSet& envolvente,
                                   int componente, bool escala_automatica, ui::Edit& edit_escala,
                                   Arreglo<double>& puntas_max_h, Arreglo<double>& puntas_max_v,
                                   Arreglo<double>& puntas_min_h, Arreglo<double>& puntas_min_v,
                                   Arreglo<double>& bases_h, Arreglo<double>& bases_v) const {
  for (Arreglo<double>* a :
       {&puntas_max_h, &puntas_max_v, &puntas_min_h, &puntas_min_v, &bases_h, &bases_v})
    a->clear();
  const Componente& c = componente_esfuerzo(componente);

  PuntosEsfuerzo maximos, minimos;
  {
    FiltroGuardado filtro(envolvente);
    filtro.filtra_extremo("Max");
    maximos = lee_puntos_esfuerzo(*this, envolvente, vista, c);
    filtro.filtra_extremo("Min");
    minimos = lee_puntos_esfuerzo(*this, envolvente, vista, c);
    filtro.restaura();
  }

  // One scale for both curves of the picture, from the range of all their values.
  Arreglo<double> todos = maximos.valores;
  todos.insert(todos.end(), minimos.valores.begin(), minimos.valores.end());
  const double escala = escala_diagrama(*this, vista, escala_automatica, todos, edit_escala);

  dibuja_modelo(*this, imagen, vista);
  dibuja_puntos_esfuerzo(*this, imagen, vista, escala, maximos, c.color, puntas_max_h, puntas_max_v,
                         bases_h, bases_v);
  dibuja_puntos_esfuerzo(*this, imagen, vista, escala, minimos, c.color, puntas_min_h, puntas_min_v,
                         bases_h, bases_v);
}
