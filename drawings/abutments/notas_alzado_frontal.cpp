#include "drawings/abutments/notas_alzado_frontal.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/marcas_estribo.hpp"
#include "drawings/abutments/neoprenos_alzado_estribo.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

// The order in which the bearing levels and the bearings are written.
enum class OrdenApoyosNotas {
  Cajon,      // EC1, EC2: SUP 2..N, bearings 2..N, INF N, SUP 1, INF 1, bearing 1
  Aporticado, // EAB, SAB: SUP 2..N, SUP 1, bearings 2..N, INF N, INF 1, bearing 1
  Flotante,   // EFL: bearings 2..N, INF N, INF 1, bearing 1, then SUP 2..N, SUP 1
};

// The points and offsets of one body type's notes.
struct TipoNotasFrontal {
  int a3;            // X of the A3 mark (its Y is that of point 1020)
  int p, q;          // C0 stands midway between them
  bool linea_c0_a0;  // a line from C0 to A0
  int t;             // X of the title
  double e;          // the title's distance below the frame
  double g;          // run of the blinding note's leg
  int r_sup, s_sup;  // reference of the SUP levels of bearings 2..N (and s of bearing 1)
  int r_inf, s_inf;  // reference of the seat levels
  int r_sup_1;       // reference r of the SUP level of bearing 1
  int b;             // lower end of the section cut is Y[b] − 4
  OrdenApoyosNotas orden;
};

constexpr TipoNotasFrontal kNotasEC1{1019, 1024, 1025, false, 1037, 4.5, 1.5, 1024, 1024,
                                     1024, 1024, 1024, 1017, OrdenApoyosNotas::Cajon};
constexpr TipoNotasFrontal kNotasEC2{1019, 1024, 1026, true, 1037, 3.5, 0.5, 1024, 1024,
                                     1024, 1024, 1024, 1017, OrdenApoyosNotas::Cajon};
constexpr TipoNotasFrontal kNotasAporticado{1020, 1036, 1037, true, 1017, 4.0, 0.5, 1024, 1036,
                                            1036, 1036, 1024, 1017, OrdenApoyosNotas::Aporticado};
constexpr TipoNotasFrontal kNotasEFL{1019, 1036, 1037, true, 1016, 4.0, 0.5, 1036, 1036,
                                     1036, 1036, 1034, 1033, OrdenApoyosNotas::Flotante};

// The bearing data of the notes, converted before anything is written.
struct ApoyosNotas {
  int N = 0;
  std::vector<double> d;   // d[i], i = 1..N (d[0] unused)
  std::vector<double> hs;  // bearing heights |ZNMB − ZAP|
  double tan_alfa = 0.0;
};

std::optional<double> real_notas(const std::string& texto) {
  double v = 0.0;
  if (!convierte_real(recorta(texto), v)) return std::nullopt;
  return v;
}

void avisa_notas(int k, const std::string& que) {
  escribe_mensaje_menu("Notas del alzado frontal del estribo " + entero_a_texto(k) +
                       " no dibujadas: " + que);
}

// The bearing data of abutment k, or nothing (with its memo line) when some of it is not usable.
std::optional<ApoyosNotas> lee_apoyos_notas(const datos_hoja_estribo& hoja) {
  const int k = hoja.k;
  const datos_geometria_apoyos& a = hoja.apoyos[k];
  const std::optional<double> n = real_notas(a.numero_apoyos);
  if (!n || *n != std::floor(*n) || *n < 1 || *n > kColumnasReplanteoApoyos) {
    avisa_notas(k, "número de apoyos no válido (" + a.numero_apoyos + ")");
    return std::nullopt;
  }
  ApoyosNotas r;
  r.N = static_cast<int>(*n);
  r.d.assign(r.N + 1, 0.0);
  r.hs.assign(r.N + 1, 0.0);
  for (int i = 1; i <= r.N; ++i) {
    const std::string& ts = hoja.tabla_apoyos.SUP[k].ZNMB[i];
    const std::string& ti = hoja.tabla_apoyos.INF[k].ZAP[i];
    const std::optional<double> d = real_notas(a.d[i]);
    const std::optional<double> sup = real_notas(ts);
    const std::optional<double> inf = real_notas(ti);
    if (!d) {
      avisa_notas(k, "d" + entero_a_texto(i) + " no es un número (" + a.d[i] + ")");
      return std::nullopt;
    }
    if (!sup || !inf) {
      avisa_notas(k, "cotas de replanteo del apoyo " + entero_a_texto(i) +
                         " no válidas (" + ts + ", " + ti + ")");
      return std::nullopt;
    }
    r.d[i] = *d;
    r.hs[i] = std::fabs(*sup - *inf);
  }
  r.tan_alfa = std::tan(a.angulo_peralte);
  return r;
}

// Writes the notes of one body type.
class NotasFrontal {
 public:
  NotasFrontal(datos_hoja_estribo& hoja, const TipoNotasFrontal& tipo, const ApoyosNotas& apoyos)
      : h_(hoja), t_(tipo), a_(apoyos), f_(hoja.entidades), r_(hoja.atributos) {}

  void escribe() {
    marcas_replanteo();
    titulo_y_escala();
    hormigon_limpieza();
    apoyos();
    const double xm = (X(1020) - X(1014)) / 2.0 + X(1014);
    dibuja_extremos_ejes_izq(f_, r_, "1", xm, Y(1014) + 4.0, xm, Y(t_.b) - 4.0);
  }

 private:
  double X(int n) const { return h_.puntos.Ptos_x[n]; }
  double Y(int n) const { return h_.puntos.Ptos_y[n]; }

  // Level of bearing i on the cross-fall line through (X[r], Y[s]).
  double nivel(int i, int r, int s) const {
    return (a_.d[i] - std::fabs(X(1014) - X(r))) * a_.tan_alfa + Y(s);
  }
  double x_apoyo(int i) const { return X(1014) + a_.d[i]; }

  void marcas_replanteo() {
    r_.AlturaTexto = altura_texto_cotas;
    dibuja_marca_A1(f_, r_, X(1014), Y(1014));
    dibuja_marca_A3(f_, r_, X(t_.a3), Y(1020));
    dibuja_marca_A0(f_, r_, X(1021), Y(1021));
    dibuja_marca_nivel_texto_sup(f_, h_.cotas[h_.k].cota, r_, (X(1020) - X(1014)) / 2.0 + X(1014),
                                 Y(1016));
    const double xc = (X(t_.q) - X(t_.p)) / 2.0 + X(t_.p);
    const double yc = (Y(t_.q) + Y(t_.p)) / 2.0;
    dibuja_marca_nivel_texto_inf(f_, "C0", r_, xc, yc);
    if (t_.linea_c0_a0) escribe_linea_dxf(f_, r_, xc, yc, 0.0, X(1021), Y(1021), 0.0);
  }

  void titulo_y_escala() {
    const double x = X(t_.t);
    const double y = h_.extremos.y_min - t_.e;
    r_.AlturaTexto = altura_texto_titulo;
    escribe_texto_punto_dxf(f_, "ALZADO FRONTAL", r_, x, y);
    r_.AlturaTexto = altura_texto_notas;
    escribe_texto_punto_dxf(f_, "ESCALA 1:50", r_, x, y - 0.5);
    escribe_texto_punto_dxf(f_, "(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", r_, x, y - 1.0);
  }

  void hormigon_limpieza() {
    const double xh = X(1018);
    const double yh = Y(1018) - 0.1;
    dibuja_marca_nivel(f_, r_, xh, yh, xh + t_.g, yh - 1.0);
    escribe_texto_punto_dxf(f_, "HORMIGON DE LIMPIEZA", r_, xh + t_.g, yh - 1.0);
    escribe_texto_punto_dxf(f_, "Y NIVELACION", r_, xh + t_.g, yh - 1.3);
  }

  void sup(int i, int r) {
    dibuja_marca_nivel_texto_sup(f_, "Z" + entero_a_texto(i) + ".SUP", r_, x_apoyo(i),
                                 nivel(i, r, t_.s_sup) + a_.hs[i]);
  }
  void inf(int i) {
    dibuja_marca_nivel_texto_inf(f_, "Z" + entero_a_texto(i) + ".INF", r_, x_apoyo(i),
                                 nivel(i, t_.r_inf, t_.s_inf));
  }
  void apoyo(int i) {
    r_.Capa = "NEOPRENOS";
    dibuja_neopreno_alzado_estribo(f_, r_, h_.puntos, x_apoyo(i), nivel(i, t_.r_inf, t_.s_inf),
                                   h_.tabla_apoyos, h_.k, h_.apoyos, i);
    r_.Capa = "NOTAS";
  }
  void sup_2_a_N() {
    for (int i = 2; i <= a_.N; ++i) sup(i, t_.r_sup);
  }
  void apoyos_2_a_N() {
    for (int i = 2; i <= a_.N; ++i) apoyo(i);
  }
  // The seat mark of the last bearing, when there is more than one.
  void inf_N() {
    if (a_.N >= 2) inf(a_.N);
  }

  void apoyos() {
    switch (t_.orden) {
      case OrdenApoyosNotas::Cajon:
        r_.AlturaTexto = altura_texto_cotas;
        sup_2_a_N();
        apoyos_2_a_N();
        inf_N();
        sup(1, t_.r_sup_1);
        inf(1);
        apoyo(1);
        break;
      case OrdenApoyosNotas::Aporticado:
        r_.AlturaTexto = altura_texto_cotas;
        sup_2_a_N();
        sup(1, t_.r_sup_1);
        apoyos_2_a_N();
        inf_N();
        inf(1);
        apoyo(1);
        break;
      case OrdenApoyosNotas::Flotante:
        // The seat labels keep the notes height of the scale lines.
        apoyos_2_a_N();
        inf_N();
        inf(1);
        apoyo(1);
        r_.AlturaTexto = altura_texto_cotas;
        sup_2_a_N();
        sup(1, t_.r_sup_1);
        break;
    }
  }

  datos_hoja_estribo& h_;
  const TipoNotasFrontal& t_;
  const ApoyosNotas& a_;
  TArchivoTexto& f_;
  Reg_AtribDXF& r_;
};

void notas_alzado_frontal(datos_hoja_estribo& hoja, const TipoNotasFrontal& tipo) {
  const std::optional<ApoyosNotas> apoyos = lee_apoyos_notas(hoja);
  if (!apoyos) return;
  NotasFrontal(hoja, tipo, *apoyos).escribe();
}

}  // namespace

void dibuja_notas_alzado_frontal_EC1(datos_hoja_estribo& hoja) {
  notas_alzado_frontal(hoja, kNotasEC1);
}

void dibuja_notas_alzado_frontal_EC2(datos_hoja_estribo& hoja) {
  notas_alzado_frontal(hoja, kNotasEC2);
}

void dibuja_notas_alzado_frontal_EAB(datos_hoja_estribo& hoja) {
  notas_alzado_frontal(hoja, kNotasAporticado);
}

void dibuja_notas_alzado_frontal_SAB(datos_hoja_estribo& hoja) {
  notas_alzado_frontal(hoja, kNotasAporticado);
}

void dibuja_notas_alzado_frontal_EFL(datos_hoja_estribo& hoja) {
  notas_alzado_frontal(hoja, kNotasEFL);
}
