#include "drawings/abutments/alzado_frontal_estribo.hpp"

// The sheet in five steps: the bearing lines of abutments 1 and 2 (spacing, slope, seat heights,
// cross-fall angle), the deck cross-section at the sheet origin, the body outline of the
// abutment's type (which seats the deck on it), the blinding concrete, extents and piles under the
// foundation, and in the geometry drawing the dimensions, the bearing positions along the front
// face and the notes. Every input the steps read as a number is checked before anything is drawn,
// so a sheet is either drawn whole or not at all.

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/contornos_alzado_estribo.hpp"
#include "drawings/abutments/cotas_vistas_estribo.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/notas_alzado_frontal.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

std::string no_dibujado(int k, const std::string& motivo) {
  return "Alzado frontal del estribo " + entero_a_texto(k) + " no dibujado: " + motivo;
}

// The bearing count of abutment k: a whole number from 1 to 50.
int lee_numero_apoyos_alzado(const datos_hoja_estribo& hoja, int k) {
  const std::string& texto = hoja.apoyos[k].numero_apoyos;
  double v = 0.0;
  if (!convierte_real(recorta(texto), v) || v != std::floor(v) || v < 1 || v > kMaxApoyosEstribo)
    throw DatoHojaNoValido{"número de apoyos no válido (" + texto + ")"};
  return static_cast<int>(v);
}

// The bearing line of one abutment as read from its records; `valida` false when they do not hold
// one (its values are then not worked out).
struct linea_apoyos {
  bool valida = false;
  int n = 0;
  double d_primero = 0.0, d_ultimo = 0.0;
  double z_primero = 0.0, z_ultimo = 0.0;
  double Hm = 0.0;
  double Bm = 0.0;  // EC2 only
};

linea_apoyos lee_linea_apoyos(const datos_hoja_estribo& hoja, int b) {
  linea_apoyos l;
  l.n = lee_numero_apoyos_alzado(hoja, b);
  l.d_primero = lee_real_hoja(hoja.apoyos[b].d[1], "d1");
  l.d_ultimo = lee_real_hoja(hoja.apoyos[b].d[l.n], "d" + entero_a_texto(l.n));
  l.z_primero = hoja.re3.estribo[b][1].ZAP;
  l.z_ultimo = hoja.re3.estribo[b][l.n].ZAP;
  l.Hm = lee_real_hoja(hoja.geometria[b].Hm, "Hm");
  if (hoja.geometria[b].tipo == "EC2") l.Bm = lee_real_hoja(hoja.geometria[b].Bm, "Bm");
  l.valida = true;
  return l;
}

// The nine values of the deck section: widths, thicknesses and runs of its outline.
struct seccion_alzado {
  double uno, doss, tres, cuatro, cinco, seis, siete, ocho, nueve;
};

void punto(Ptos& p, int n, double x, double y) {
  p.Ptos_x[n] = x;
  p.Ptos_y[n] = y;
}

// Step 1: spacing, slope, seat heights and cross-fall angle of the bearing lines of abutments 1
// and 2, with their memo lines in the order of work. A line that is not valid is left out.
lineas_apoyo_alzado calcula_lineas_apoyo(datos_hoja_estribo& hoja, const linea_apoyos (&l)[3],
                                         double uno) {
  static const char* const kTextos[3][4] = {
      {},
      {"Procesando;distancia al primer neopreno en estribo 1",
       "Procesando; cota de replanteo ZAP, en estribo 1",
       "Procesando;distancia al último neopreno en estribo 1",
       "Procesando; cota de replanteo del último apoyo ZAP, en estribo 1"},
      {"Procesando;distancia al primer neopreno en estribo 2",
       "Procesando; cota de replanteo ZAP en estribo 2",
       "Procesando;distancia al último neopreno en estribo 2",
       "Procesando; cota de replanteo ZAP del último apoyo en Estribo 2"}};
  for (int b = 1; b <= 2; ++b) {
    if (!l[b].valida) continue;
    escribe_mensaje_menu(kTextos[b][0]);
    escribe_real_menu(l[b].d_primero);
    escribe_mensaje_menu(kTextos[b][1]);
    escribe_real_menu(l[b].z_primero);
    escribe_mensaje_menu(kTextos[b][2]);
    escribe_real_menu(l[b].d_ultimo);
    escribe_mensaje_menu(kTextos[b][3]);
    escribe_real_menu(l[b].z_ultimo);
  }

  lineas_apoyo_alzado r;
  double* const S[3] = {nullptr, &r.S1, &r.S2};
  for (int b = 1; b <= 2; ++b) {
    if (!l[b].valida) continue;
    *S[b] = l[b].d_ultimo - l[b].d_primero;
    escribe_mensaje_menu("Procesando; Separación de neoprenos en estribo " + entero_a_texto(b));
    escribe_real_menu(*S[b]);
    hoja.geometria[b].separacion_neoprenos = formatea_general(*S[b]);
    escribe_mensaje_menu(hoja.geometria[b].separacion_neoprenos);
  }

  // The seat heights over the foundation at the two ends of the front, half the front width
  // (along the skewed face) either side of its middle.
  const double w = uno / (2.0 * hoja.cos_esvi);
  double* const m[3] = {nullptr, &r.m1, &r.m2};
  for (int b = 1; b <= 2; ++b) {
    if (!l[b].valida) continue;
    // One bearing, or first and last at the same place, give no line: taken as level.
    double pendiente = 0.0;
    if (*S[b] != 0.0)
      pendiente = static_cast<double>(
                      redondea_par(std::fabs(l[b].z_primero - l[b].z_ultimo) / *S[b] * 1000.0)) /
                  1000.0;
    escribe_real_menu(pendiente);
    const bool negativa = b == 1 ? l[b].z_ultimo > l[b].z_primero : l[b].z_ultimo < l[b].z_primero;
    if (negativa) pendiente = -pendiente;
    *m[b] = pendiente == 0.0 ? 0.0 : pendiente;
    datos_geometria& g = hoja.geometria[b];
    const std::string texto =
        "Procesando; Alturas con respecto a la cimentación, en Estribo " + entero_a_texto(b);
    g.he2 = l[b].Hm + w * *m[b];
    escribe_mensaje_menu(texto);
    escribe_real_menu(g.he2);
    g.he1 = l[b].Hm - w * *m[b];
    escribe_mensaje_menu(texto);
    escribe_real_menu(g.he1);
    g.he3 = (g.he1 + g.he2) / 2.0;
    escribe_mensaje_menu(texto);
    escribe_real_menu(g.he3);
  }
  for (int b = 1; b <= 2; ++b) {
    if (!l[b].valida) continue;
    hoja.apoyos[b].angulo_peralte = std::atan(*m[b]);
    escribe_mensaje_menu("Procesando; ángulo de peralte");
    escribe_real_menu(hoja.apoyos[b].angulo_peralte);
  }
  // An EC2 body carries the bearings on its wall: the heights are taken across the wall.
  for (int b = 1; b <= 2; ++b) {
    datos_geometria& g = hoja.geometria[b];
    if (!l[b].valida || g.tipo != "EC2") continue;
    g.he2 = l[b].Hm + l[b].Bm * *m[b] / 2.0;
    escribe_mensaje_menu("Procesando; Alturas con respecto al muro");
    escribe_real_menu(g.he2);
    g.he1 = l[b].Hm - l[b].Bm * *m[b] / 2.0;
    escribe_mensaje_menu("Procesando; Alturas con respecto al muro");
    escribe_real_menu(g.he1);
    g.he3 = (g.he1 + g.he2) / 2.0;
    escribe_mensaje_menu("Procesando; Alturas con respecto al muro");
    escribe_real_menu(g.he3);
  }
  return r;
}

// Step 2: the deck cross-section at the sheet origin, its widths along the skewed front, on layer
// "seccion" in colour 9. The layer stays for what follows.
void dibuja_seccion_tablero(datos_hoja_estribo& hoja, const seccion_alzado& s) {
  Ptos& p = hoja.puntos;
  auto& x = p.Ptos_x;
  auto& y = p.Ptos_y;
  const double c = hoja.cos_esvi;
  escribe_mensaje_menu("Procesando:Ptos_x[1] Ptos_y[1] ");
  punto(p, 1, hoja.x0, hoja.y0);
  escribe_mensaje_menu("Procesando:Ptos_x[2] := Ptos_x[1];Ptos_y[2] := Ptos_y[1] - Tres;");
  punto(p, 2, x[1], y[1] - s.tres);
  escribe_mensaje_menu(
      "Procesando:Ptos_x[3] := Ptos_x[2] + ((uno/cos_esvi) - "
      "(doss/cos_esvi)) / 2;Ptos_y[3] := "
      "Ptos_y[2] - (cuatro - tres);");
  punto(p, 3, x[2] + (s.uno - s.doss) / (2.0 * c), y[2] - (s.cuatro - s.tres));
  escribe_mensaje_menu(
      "Procesando: Ptos_x[4] := Ptos_x[3] + seis/cos_esvi * "
      "(cinco - cuatro);Ptos_y[4] := "
      "Ptos_y[3] - (cinco - cuatro);");
  punto(p, 4, x[3] + s.seis * (s.cinco - s.cuatro) / c, y[3] - (s.cinco - s.cuatro));
  escribe_mensaje_menu(
      "Procesando:Ptos_x[5] := Ptos_x[4] + (nueve/cos_esvi * "
      "ocho);Ptos_y[5] := Ptos_y[4] - "
      "ocho;");
  punto(p, 5, x[4] + s.nueve * s.ocho / c, y[4] - s.ocho);
  escribe_mensaje_menu(
      "Procesando:Ptos_x[6] := Ptos_x[5] + siete/cos_esvi - "
      "(2 * nueve/cos_esvi * ocho);Ptos_y[6] "
      ":= Ptos_y[5];");
  punto(p, 6, x[5] + s.siete / c - 2.0 * s.nueve * s.ocho / c, y[5]);
  escribe_mensaje_menu(
      "Procesando:Ptos_x[7] := Ptos_x[6] + (nueve/cos_esvi * "
      "ocho);Ptos_y[7] := Ptos_y[6] + "
      "ocho;");
  punto(p, 7, x[6] + s.nueve * s.ocho / c, y[6] + s.ocho);
  escribe_mensaje_menu(
      "Procesando:Ptos_x[8] := Ptos_x[7] + seis/cos_esvi * "
      "(cinco - cuatro);Ptos_y[8] := "
      "Ptos_y[7] + (cinco - cuatro);");
  punto(p, 8, x[7] + s.seis * (s.cinco - s.cuatro) / c, y[7] + (s.cinco - s.cuatro));
  escribe_mensaje_menu(
      "Procesando:Ptos_x[9] := Ptos_x[8] + ((uno/cos_esvi) - "
      "(doss/cos_esvi)) / 2;Ptos_y[9] := "
      "Ptos_y[8] + (cuatro - tres);");
  punto(p, 9, x[8] + (s.uno - s.doss) / (2.0 * c), y[8] + (s.cuatro - s.tres));
  escribe_mensaje_menu("Procesando:Ptos_x[10] := Ptos_x[9];Ptos_y[10] := Ptos_y[9] + tres;");
  punto(p, 10, x[9], y[9] + s.tres);
  escribe_mensaje_menu(
      "Procesando:Ptos_x[11] := Ptos_x[10] - "
      "((uno/2)/cos_esvi);Ptos_y[11] := Ptos_y[10] + "
      "(z0_secc-(z1_secc+z2_secc)/2);");
  punto(p, 11, x[10] - s.uno / (2.0 * c), (y[1] + y[10]) / 2.0);
  escribe_mensaje_menu("Procesando:Ptos_x[12] := Ptos_x[1];Ptos_y[12] := Ptos_y[1];");
  punto(p, 12, x[1], y[1]);

  hoja.atributos.Capa = "seccion";
  hoja.atributos.Entero2 = 9;
  for (int a = 1; a <= 12; ++a) {
    const int b = a == 12 ? 1 : a + 1;
    escribe_linea_dxf(hoja.entidades, hoja.atributos, x[a], y[a], 0.0, x[b], y[b], 0.0);
  }
  hoja.atributos.Entero2 = 0;
}

// What steps 4 and 5 use of each body type: the lower corners P and Q of the foundation, the
// extents box, the memo texts, the rounding of the bearing shift and the dimension and notes
// routines.
struct cimiento_tipo {
  const char* tipo;
  int P, Q;
  int x_min, y_min, x_max;  // y max is always that of point 1021
  const char* texto_limpieza;
  const char* texto_pilotes;
  const char* texto_cotas;  // "" none
  bool cotas_tras_capa;     // the dimension text after the layer is set (EAB)
  const char* texto_notas;
  double redondeo_t;  // bearing shift rounded to this step
  bool t_absoluto;    // its absolute value taken before rounding
  vista_cotas_estribo cotas;
  void (*notas)(datos_hoja_estribo&);
};

constexpr cimiento_tipo kCimientos[] = {
    {"EC1", 1037, 1038, 1037, 1037, 1038, "dibujando hormigon de limpieza", "dibujando pilotes",
     "dibujando cotas", false, "dibujando notas", 1000.0, true,
     vista_cotas_estribo::alzado_frontal_EC1, dibuja_notas_alzado_frontal_EC1},
    {"EC2", 1037, 1038, 1037, 1037, 1038, "dibujando hormigon de limpieza", "dibujando pilotes",
     "dibujando cotas", false, "dibujando notas", 100.0, true,
     vista_cotas_estribo::alzado_frontal_EC2, dibuja_notas_alzado_frontal_EC2},
    {"EAB", 1017, 1018, 1017, 1017, 1018, "Procesando:hormigon de limpieza", "dibujando pilotes",
     "dibujando cotas", true, "dibujando notas", 100.0, false,
     vista_cotas_estribo::alzado_frontal_EAB, dibuja_notas_alzado_frontal_EAB},
    {"SAB", 1017, 1018, 1017, 1017, 1018, "Procesando:hormigon de limpieza", "Procesando:pilotes",
     "", false, "", 1000.0, true, vista_cotas_estribo::alzado_frontal_SAB,
     dibuja_notas_alzado_frontal_SAB},
    {"EFL", 1016, 1019, 1014, 1016, 1020, "Procesando:hormigon de limpieza", "Procesando:Pilotes",
     "Procesando:cotas", false, "Procesando:notas", 1000.0, true,
     vista_cotas_estribo::alzado_frontal_EFL, dibuja_notas_alzado_frontal_EFL},
};

// A memo line, unless the type has none there.
void memo_alzado(const char* texto) {
  if (*texto != '\0') escribe_mensaje_menu(texto);
}

void escribe_extremos(datos_hoja_estribo& hoja, const cimiento_tipo& t, double margen_inferior) {
  const Ptos& p = hoja.puntos;
  const double x_min = p.Ptos_x[t.x_min], y_min = p.Ptos_y[t.y_min];
  const double x_max = p.Ptos_x[t.x_max], y_max = p.Ptos_y[1021];
  hoja.extremos = TExtremosDibujoEst{x_min - 2.0, y_min - margen_inferior,
                                     x_max + 2.0, y_max + 2.0,
                                     x_min,       y_min,
                                     x_max,       y_max,
                                     hoja.x0,     hoja.y0};
}

// Step 5: the bearing positions of the drawn abutment as positions along the front face, shifted
// by the offset of the deck underside's centre (1253) from the middle of the front (1021).
void reescribe_posiciones_apoyos(datos_hoja_estribo& hoja, const cimiento_tipo& t, int n) {
  const Ptos& p = hoja.puntos;
  const int k = hoja.k;
  double desplazamiento = (p.Ptos_x[1253] - p.Ptos_x[1021]) / hoja.geometria[k].cos_esvi;
  if (t.t_absoluto) desplazamiento = std::fabs(desplazamiento);
  desplazamiento = static_cast<double>(redondea_par(desplazamiento * t.redondeo_t)) / t.redondeo_t;
  const bool eab = std::string(t.tipo) == "EAB";
  const double angulo = hoja.apoyos[k].angulo_peralte;
  for (int j = 1; j <= n; ++j) {
    std::string& d = hoja.apoyos[k].d[j];
    const double v = lee_real_hoja(d, "d" + entero_a_texto(j)) / hoja.re1.punto[k].cos_esvi;
    if (eab || angulo > 0.0)
      d = formatea_general(v + desplazamiento);
    else if (angulo < 0.0)
      d = formatea_general(v - desplazamiento);
  }
}

void dibuja_alzado(datos_hoja_estribo& hoja, replanteo_A03& /*A03*/) {
  const int k = hoja.k;
  // Everything read as a number is checked before the first entity is written. The bearing line
  // of the other abutment (1 or 2) is left out when its records hold none, with a memo line; the
  // drawn abutment's is needed.
  if (hoja.seccion < 1 || hoja.seccion > kMaxSeccionesTablero)
    throw DatoHojaNoValido{"sección de tablero no válida (" + entero_a_texto(hoja.seccion) + ")"};
  if (hoja.cos_esvi == 0.0 || hoja.geometria[k].cos_esvi == 0.0 ||
      hoja.re1.punto[k].cos_esvi == 0.0)
    throw DatoHojaNoValido{"coseno del esviaje nulo"};
  const int n = lee_numero_apoyos_alzado(hoja, k);
  for (int j = 1; j <= n; ++j) lee_real_hoja(hoja.apoyos[k].d[j], "d" + entero_a_texto(j));
  linea_apoyos l[3];
  for (int b = 1; b <= 2; ++b) {
    if (b == k) {
      l[b] = lee_linea_apoyos(hoja, b);
      continue;
    }
    try {
      l[b] = lee_linea_apoyos(hoja, b);
    } catch (const DatoHojaNoValido& e) {
      escribe_mensaje_menu("Línea de apoyos del estribo " + entero_a_texto(b) +
                           " no calculada: " + e.motivo);
    }
  }
  const auto& g = hoja.secciones.seccion[hoja.seccion].geometria;
  const seccion_alzado s{g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9]};

  const std::string& tipo = hoja.geometria[k].tipo;
  const cimiento_tipo* t = nullptr;
  for (const cimiento_tipo& c : kCimientos)
    if (tipo == c.tipo) t = &c;
  if (t != nullptr) {
    const std::string contorno = dato_no_valido_contorno_alzado(hoja);
    if (!contorno.empty()) {
      escribe_mensaje_menu(contorno);
      throw DatoHojaNoValido{"datos del contorno no válidos"};
    }
  }

  const lineas_apoyo_alzado lineas = calcula_lineas_apoyo(hoja, l, s.uno);
  dibuja_seccion_tablero(hoja, s);

  // Step 3: the body of the abutment's type; it seats the deck on itself.
  if (t == nullptr) {
    escribe_mensaje_menu("Alzado frontal del estribo " + entero_a_texto(k) +
                         ": tipo de estribo no dibujable (" + tipo + "), solo la sección");
    return;
  }
  if (!dibuja_contorno_alzado_frontal(hoja, lineas)) return;

  // Step 4: blinding concrete, extents, piles.
  Ptos& p = hoja.puntos;
  if (!hoja.con_armadura) {
    escribe_mensaje_menu(t->texto_limpieza);
    hoja.atributos.Capa = "CONTORNO";
    dibuja_linea_corte_dxf(hoja.entidades, p.Ptos_x[t->P], p.Ptos_y[t->P], p.Ptos_x[t->Q],
                           p.Ptos_y[t->Q], 0.0, 0.0, 0.0, hoja.atributos);
  }
  escribe_extremos(hoja, *t, 2.0);
  hoja.atributos.Capa = "CONTORNO";
  if (hoja.geometria[k].cimentacion == "PIL") {
    escribe_mensaje_menu(t->texto_pilotes);
    if (dibuja_pilotes_alzado_frontal(hoja, p.Ptos_x[t->P], p.Ptos_y[t->P], p.Ptos_x[t->Q],
                                      p.Ptos_y[t->Q]))
      escribe_extremos(hoja, *t, 4.0);
  }
  if (hoja.con_armadura) return;

  // Step 5: dimensions, bearing positions along the front, notes.
  if (!t->cotas_tras_capa) memo_alzado(t->texto_cotas);
  hoja.atributos.Capa = "COTAS";
  if (t->cotas_tras_capa) memo_alzado(t->texto_cotas);
  acota_vista_estribo(hoja.entidades, hoja.extremos, p, hoja.atributos, hoja.x0, hoja.y0,
                      t->cotas);
  if (!t->cotas_tras_capa) memo_alzado(t->texto_notas);
  hoja.atributos.Capa = "NOTAS";
  if (t->cotas_tras_capa) memo_alzado(t->texto_notas);
  reescribe_posiciones_apoyos(hoja, *t, n);
  t->notas(hoja);
}

}  // namespace

void dibuja_alzado_frontal_estribo(datos_hoja_estribo& hoja, replanteo_A03& A03) {
  try {
    dibuja_alzado(hoja, A03);
  } catch (const DatoHojaNoValido& e) {
    escribe_mensaje_menu(no_dibujado(hoja.k, e.motivo));
  }
}
