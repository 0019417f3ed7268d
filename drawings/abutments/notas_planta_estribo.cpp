// The notes and axes of an abutment's plan, in the order they are written: the setting-out labels,
// the C0 distance, the points of the axes, the axes with their names, A00, the title block, the
// labels of the transition slab, the drainage channel and the weep holes, and axis "1".

#include "drawings/abutments/notas_planta_estribo.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/marcas_estribo.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

// Size of the leader marks' head.

// The head pointing to +x (sentido 1) or −x (sentido −1), then the two leader lines.
struct PuntoNotasPlanta {
  double x, y;
};

class NotasPlanta {
 public:
  explicit NotasPlanta(datos_hoja_estribo& hoja)
      : h_(hoja), f_(hoja.entidades), r_(hoja.atributos), p_(hoja.puntos) {}

  void escribe() {
    const int k = h_.k;
    r_.AlturaTexto = altura_texto_cotas;

    // Setting-out labels.
    const PuntoNotasPlanta a0{X(102) + std::fabs(X(102) - X(103)) / 2.0, Y(102)};
    const PuntoNotasPlanta c0{X(301) + std::fabs(X(301) - X(303)) / 2.0, Y(301)};
    marca(false, P(102), -0.3, -0.3, -0.75, "A1");
    marca(false, P(103), 0.3, -0.3, 0.65, "A3");
    marca(true, P(101), -0.3, 0.3, -0.75, "A2");
    marca(true, P(104), 0.3, 0.3, 0.65, "A4");
    marca(true, a0, 0.3, 0.3, 0.65, "A0");
    marca(true, c0, 0.3, 0.3, 0.65, "C0");

    // The distance from the bearing line's left end to C0, on the caller's layer.
    cota_inf(X(121), Y(121), std::fabs(X(121) - c0.x));

    // C0 and A00; the A00 offset from A1 is the entry's second real for abutment 1.
    const A00_PTO& a00 = h_.tabla_estribos.A00[k];
    pon(138, c0.x, c0.y);
    pon(136, X(102) + (k == 1 ? a00.linea_2_3 : a00.linea_2_1), Y(102));

    // Axis points, along the skew of the footing or vertical.
    const punto_replanteo_1& re = h_.re1.punto[k];
    const bool esviado = AjustesEstribos.esviaje_en_zapata;
    const double u = esviado ? re.sen_esvi : 0.0;
    const double v = esviado ? re.cos_esvi : 1.0;
    eje(135, 138, 4.0, u, v);
    eje(134, 138, -4.0, u, v);
    eje(132, 136, 5.0, u, v);
    eje(133, 136, -5.0, u, v);

    // Abutment and structure axes.
    r_.Capa = "EJES";
    linea(P(134), P(135));
    linea(P(130), P(131));
    escribe_texto_dxf(f_, "EJE DE ESTRIBO", r_, X(134) + 0.2, Y(134) + 0.2);
    escribe_texto_dxf(f_, "AVANCE DE P.K.", r_, X(130) + 0.2, Y(130) + 0.2);
    linea(P(130), {X(130) + 0.4, Y(130) + 0.4});
    escribe_texto_dxf(f_, "EJE DE ESTRUCTURA", r_, X(131) + 0.2, Y(131) + 0.2);

    // The alignment axis through A00, when the setting-out gave A00 a level.
    if (hay_A00(a00, k)) {
      escribe_texto_dxf(f_, "EJE DE TRAZADO", r_, X(133) + 0.2, Y(133) + 0.2);
      linea(P(133), P(132));
      marca(true, P(136), 0.3, 0.3, 0.65, "A00");
      r_.Capa = "COTAS";
      cota_inf(X(102), Y(102), std::fabs(X(102) - X(136)));
    }

    // Title block.
    r_.Capa = "NOTAS";
    r_.AlturaTexto = altura_texto_titulo;
    escribe_texto_punto_dxf(f_, "PLANTA", r_, X(113), Y(113) - 3.5);
    r_.AlturaTexto = altura_texto_notas;
    escribe_texto_punto_dxf(f_, "ESCALA 1:50", r_, X(113), Y(113) - 4.0);
    escribe_texto_punto_dxf(f_, "(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", r_, X(113),
                            Y(113) - 4.5);

    // Labels of the transition slab, the drainage channel and the weep holes.
    const double h3 = altura_texto_notas;
    rotulo({X(120) + std::fabs(X(120) - X(119)) / 3.0, Y(120)}, 0.0, 1.0, 1.0,
           {"LOSA DE TRANSICION"}, h3);
    rotulo({X(310) + 1.0, Y(310)}, 0.5, 1.0, 1.5, {"CANALETA", "Ø 90 mm"}, h3);
    rotulo(P(311), 0.5, 1.0, 2.5, {"MECHINAL.(TUBO", "DE P.V.C. Ø 50 mm", "PENDIENTE 20%)."},
           h3);

    // The weep hole's pipe: two lines 0.02 apart from its label's point to the back face.
    r_.Capa = "CONTORNO";
    linea(P(311), {X(311), Y(125)});
    linea({X(311) - 0.02, Y(311)}, {X(311) - 0.02, Y(125)});

    r_.Capa = "EJES";
    r_.AlturaTexto = altura_texto_corte;
    dibuja_extremos_ejes_izq(f_, r_, "1", a0.x, Y(101) + 5.0, a0.x, Y(113) - 7.0);
  }

 private:
  double X(int n) const { return p_.Ptos_x[n]; }
  double Y(int n) const { return p_.Ptos_y[n]; }
  PuntoNotasPlanta P(int n) const { return {X(n), Y(n)}; }
  void pon(int n, double x, double y) {
    p_.Ptos_x[n] = x;
    p_.Ptos_y[n] = y;
  }
  void linea(PuntoNotasPlanta a, PuntoNotasPlanta b) {
    escribe_linea_dxf(f_, r_, a.x, a.y, 0.0, b.x, b.y, 0.0);
  }

  // Leader mark at p with its elbow b above (below when negative) and its end a further along x;
  // the label at (p.x + tx, p.y + b).
  void marca(bool derecha, PuntoNotasPlanta p, double a, double b, double tx,
             const std::string& texto) {
    if (derecha) {
      dibuja_flecha_cota_derecha(f_, r_, p.x, p.y, p.x, p.y + b, p.x + a, p.y + b);
    } else {
      dibuja_flecha_cota_izquierda(f_, r_, p.x, p.y, p.x, p.y + b, p.x + a, p.y + b);
    }
    escribe_texto_punto_dxf(f_, texto, r_, p.x + tx, p.y + b);
  }

  // A right mark with its elbow at (p.x + dx_codo, p.y + dy) and its end at (p.x + dx_fin,
  // p.y + dy), and the text lines from the end down, 2·h3 apart.
  void rotulo(PuntoNotasPlanta p, double dx_codo, double dx_fin, double dy,
              std::initializer_list<const char*> lineas, double h3) {
    const PuntoNotasPlanta fin{p.x + dx_fin, p.y + dy};
    dibuja_flecha_cota_derecha(f_, r_, p.x, p.y, p.x + dx_codo, p.y + dy, fin.x, fin.y);
    double y = fin.y;
    for (const char* t : lineas) {
      escribe_texto_punto_dxf(f_, t, r_, fin.x, y);
      y -= 2.0 * h3;
    }
  }

  void cota_inf(double x, double y, double L) {
    if (L == 0.0) return;
    acota_horizontal_inf(f_, 0.0, 0.0, r_, L, x, y, 0.0, 0.0, 1);
  }

  // Point n at the distance t from point o along (u, −v), announced first.
  void eje(int n, int o, double t, double u, double v) {
    anuncia_punto_hoja(n);
    pon(n, X(o) + t * u, Y(o) - t * v);
  }

  // Whether the A00 entry has a level other than 0; a level that is no number counts as none.
  static bool hay_A00(const A00_PTO& a00, int k) {
    double z = 0.0;
    if (!intenta_real_sistema(recorta(a00.z), z) || !std::isfinite(z)) {
      escribe_mensaje_menu("Eje de trazado de la planta del estribo " + entero_a_texto(k) +
                           " no dibujado: cota de A00 no válida (" + a00.z + ")");
      return false;
    }
    return z != 0.0;
  }

  datos_hoja_estribo& h_;
  TArchivoTexto& f_;
  Reg_AtribDXF& r_;
  Ptos& p_;
};

}  // namespace

void dibuja_notas_ejes_planta(datos_hoja_estribo& hoja) { NotasPlanta(hoja).escribe(); }
