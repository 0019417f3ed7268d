#include "drawings/abutments/aletas_estribo.hpp"

// The sheet in three steps: the bearing spacing of abutments 1 and 2 and, for open bodies, the
// lower width Bi, rewritten in the sheet's copy of the records; the first elevation at x0; the
// second at x0 + 50. An elevation is its values (worked out here, with their memo lines as the
// construction of the wing's type announces them), its construction (points, wing sections,
// outline, blinding concrete, extents, piles, point moves) and then, in the geometry drawing, its
// dimensions on "COTAS" and its notes on "NOTAS".

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/alzado_lateral_primero.hpp"
#include "drawings/abutments/alzado_lateral_segundo.hpp"
#include "drawings/abutments/cotas_vistas_estribo.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/notas_alzado_lateral.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

void avisa_alzado(int k, elevacion_lateral e, const std::string& motivo) {
  escribe_mensaje_menu(std::string(e == elevacion_lateral::primera ? "Primer" : "Segundo") +
                       " alzado lateral del estribo " + entero_a_texto(k) + " no dibujado: " +
                       motivo);
}

// The wing types the sheet has a construction for.
enum class TipoAleta { ALE, MVL, AM, ninguno };

TipoAleta tipo_aleta(const std::string& tipo) {
  if (tipo == "ALE") return TipoAleta::ALE;
  if (tipo == "MVL") return TipoAleta::MVL;
  if (tipo == "A+M") return TipoAleta::AM;
  return TipoAleta::ninguno;
}

// Step 1: separacion_neoprenos of abutments 1 and 2, the distance from the first to the last
// bearing. An abutment whose bearing records hold no usable line (a project of one abutment, a
// count outside 1..50, a position that is not a number) keeps its text, with a memo line.
void separacion_neoprenos_aletas(datos_hoja_estribo& hoja) {
  static const char* const kTextos[] = {"Procesando:a[1]", "Procesando:z[1]", "Procesando:a[2]",
                                        "Procesando:z[2]", "Procesando:a[3]", "Procesando:z[3]",
                                        "Procesando:a[4]", "Procesando:z[4]", "Procesando:d1",
                                        "Procesando:d2",   "Procesando:m1",   "Procesando:m2"};
  for (const char* t : kTextos) escribe_mensaje_menu(t);
  for (int b = 1; b <= 2; ++b) {
    datos_geometria_apoyos& a = hoja.apoyos[b];
    try {
      const double m = lee_real_hoja(a.numero_apoyos, "número de apoyos");
      if (m != std::floor(m) || m < 1 || m > kMaxApoyosEstribo)
        throw DatoHojaNoValido{"número de apoyos no válido (" + a.numero_apoyos + ")"};
      const int n = static_cast<int>(m);
      const double primero = lee_real_hoja(a.d[1], "d1");
      const double ultimo = lee_real_hoja(a.d[n], "d" + entero_a_texto(n));
      hoja.geometria[b].separacion_neoprenos = formatea_general(ultimo - primero);
    } catch (const DatoHojaNoValido& d) {
      escribe_mensaje_menu("Separación de neoprenos del estribo " + entero_a_texto(b) +
                           " no calculada: " + d.motivo);
    }
  }
}

// Step 2: the lower width of an open body (EAB, SAB) from its upper width, the seat height over
// the foundation, the cap depth and the batter. False, with a memo line, when it cannot be worked
// out.
bool ancho_inferior_aletas(datos_hoja_estribo& hoja) {
  datos_geometria& g = hoja.geometria[hoja.k];
  if (g.tipo != "EAB" && g.tipo != "SAB") return true;
  try {
    const double Bs = lee_real_hoja(g.Bs, "Bs");
    const double Hc = lee_real_hoja(g.Hc, "Hc");
    const double P = lee_real_hoja(g.P, "P");
    if (P == 0.0) throw DatoHojaNoValido{"P es 0"};
    g.Bi = formatea_general(Bs + (g.he1 - Hc) / P);
    return true;
  } catch (const DatoHojaNoValido& d) {
    escribe_mensaje_menu("Aletas del estribo " + entero_a_texto(hoja.k) +
                         " no dibujadas: " + d.motivo);
    return false;
  }
}

// The memo texts an elevation's values are announced with: they differ between constructions.
struct TextosValores {
  const char* Lt;
  const char* Lp;
  const char* ecej;
  const char* excentricidad;
  const char* excentricidad_fijo;
};

TextosValores textos_valores(elevacion_lateral e, TipoAleta t) {
  const bool primera = e == elevacion_lateral::primera;
  TextosValores r{"Procesando:Lt_e", "Procesando:Lp_e", "ecej_e", "Procesando:excentricidad_e",
                  "excentricidad_e"};
  if (!primera || t == TipoAleta::MVL) {
    r.Lt = "Procesando:lt_e";
    r.Lp = "Procesando:lp_e";
  }
  if (!primera && t == TipoAleta::AM) r.ecej = "ecej";
  if (!(primera && (t == TipoAleta::ALE || t == TipoAleta::MVL))) {
    r.excentricidad = "Procesando:excentricidad";
    r.excentricidad_fijo = "excentricidad";
  }
  return r;
}

// A length divided by the skew cosine, as the records hold it: through its shortest text.
double corregida(double valor, double c) {
  double v = 0.0;
  convierte_real(formatea_general(valor / c), v);
  return v;
}

void dibuja_alzado_lateral(datos_hoja_estribo& hoja, elevacion_lateral e) {
  const int k = hoja.k;
  const int aleta = aleta_alzado_lateral(k, e);
  const std::string& tipo = hoja.aletas[aleta].tipo;
  const TipoAleta t = tipo_aleta(tipo);
  if (t == TipoAleta::ninguno) {
    avisa_alzado(k, e, "tipo de aleta no válido (" + tipo + ")");
    return;
  }
  valores_alzado_lateral v;
  if (!calcula_valores_alzado_lateral(hoja, e, tipo, v)) return;

  const bool primera = e == elevacion_lateral::primera;
  using Construccion = bool (*)(datos_hoja_estribo&, const valores_alzado_lateral&);
  static const Construccion kConstrucciones[2][3] = {
      {dibuja_alzado_lateral_ale_1, dibuja_alzado_lateral_mvl_1, dibuja_alzado_lateral_am_1},
      {dibuja_alzado_lateral_ale_2, dibuja_alzado_lateral_mvl_2, dibuja_alzado_lateral_am_2}};
  const int fila = primera ? 0 : 1;
  const int columna = static_cast<int>(t);
  const bool dibujado = kConstrucciones[fila][columna](hoja, v);
  if (!dibujado) return;

  using Notas = void (*)(datos_hoja_estribo&);
  // Dimension and notes routines, by wing type; A3 the elevation drawn first, A1 the second.
  using V = vista_cotas_estribo;
  static const V kCotas[2][3] = {
      {V::alzado_lateral_A3_ALE, V::alzado_lateral_A3_MVL, V::alzado_lateral_A3_AM},
      {V::alzado_lateral_A1_ALE, V::alzado_lateral_A1_MVL, V::alzado_lateral_A1_AM}};
  static const Notas kNotas[2][3] = {
      {dibuja_notas_alzado_lateral_A3_ALE, dibuja_notas_alzado_lateral_A3_MVL,
       dibuja_notas_alzado_lateral_A3_AM},
      {dibuja_notas_alzado_lateral_A1_ALE, dibuja_notas_alzado_lateral_A1_MVL,
       dibuja_notas_alzado_lateral_A1_AM}};

  hoja.atributos.Capa = "COTAS";
  hoja.atributos.AlturaTexto = altura_texto_cotas;
  if (!hoja.con_armadura) {
    escribe_mensaje_menu(primera && t == TipoAleta::ALE ? "Procesando:acotacion"
                                                        : "Procesando:cotas");
    acota_vista_estribo(hoja.entidades, hoja.extremos, hoja.puntos, hoja.atributos, hoja.x0,
                        hoja.y0, kCotas[fila][columna]);
  }
  if (primera && t == TipoAleta::AM) escribe_mensaje_menu("Procesando:notas");
  hoja.atributos.Capa = "NOTAS";
  hoja.atributos.AlturaTexto = altura_texto_notas;
  if (!hoja.con_armadura) {
    escribe_mensaje_menu("Procesando:notas");
    kNotas[fila][columna](hoja);
  }
}

}  // namespace

int aleta_alzado_lateral(int k, elevacion_lateral e) {
  // Abutment 1's first elevation shows wing record 1, which the drawing titles its left wing (the
  // reinforcement of the abutments calls the same record its right wing); abutment 2's shows
  // wing record 4, its right wing.
  const bool primera = e == elevacion_lateral::primera;
  if (k == 1) return primera ? 1 : 2;
  if (k == 2) return primera ? 4 : 3;
  return 0;
}

bool calcula_valores_alzado_lateral(datos_hoja_estribo& hoja, elevacion_lateral e,
                                    const std::string& tipo, valores_alzado_lateral& v) {
  const int k = hoja.k;
  const datos_geometria& g = hoja.geometria[k];
  const TextosValores tx = textos_valores(e, tipo_aleta(tipo));
  const bool en_estribo = AjustesEstribos.esviaje_en_estribo;
  const bool en_zapata = AjustesEstribos.esviaje_en_zapata;
  const double c = hoja.re1.punto[k].cos_esvi;

  valores_alzado_lateral r;
  try {
    r.aleta = aleta_alzado_lateral(k, e);
    if (r.aleta == 0) throw DatoHojaNoValido{"sólo los estribos 1 y 2 tienen aletas"};
    const auto& te = hoja.tabla_estribos;
    r.dzA12 = lee_real_hoja(te.A1[k].z, "z de A1") - lee_real_hoja(te.A2[k].z, "z de A2");
    r.dzA34 = lee_real_hoja(te.A3[k].z, "z de A3") - lee_real_hoja(te.A4[k].z, "z de A4");
    r.Lt_e = lee_real_hoja(g.Lt, "Lt");
    r.Lp_e = lee_real_hoja(g.Lp, "Lp");
    r.bi_e = lee_real_hoja(g.Bi, "Bi");
    r.bs_e = lee_real_hoja(g.Bs, "Bs");
    r.ecej_e = g.entrega_mas_junta;
    r.excentricidad_e = g.excentricidad;
    r.bt_e = lee_real_hoja(g.Bt, "Bt");
    r.bl_e = lee_real_hoja(g.bl, "bl");
    if ((en_estribo || en_zapata) && c == 0.0)
      throw DatoHojaNoValido{"el coseno del esviaje es 0"};
  } catch (const DatoHojaNoValido& d) {
    avisa_alzado(k, e, d.motivo);
    return false;
  }

  const auto anuncia = [](const char* nombre, const std::string& valor) {
    escribe_mensaje_menu(nombre);
    escribe_mensaje_menu(valor);
  };
  anuncia(tx.Lt, g.Lt);
  anuncia(tx.Lp, g.Lp);
  anuncia("Procesando:bi_e", g.Bi);
  anuncia("Procesando:bs_e", g.Bs);
  anuncia("Procesando:ecej_e", tx.ecej);
  anuncia(tx.excentricidad, tx.excentricidad_fijo);
  anuncia("Procesando:bt_e", g.Bt);
  anuncia("Procesando:bl_e", g.bl);
  if (en_estribo) {
    r.Lt_e = corregida(r.Lt_e, c);
    anuncia(tx.Lt, formatea_general(r.Lt_e));
    r.Lp_e = corregida(r.Lp_e, c);
    anuncia(tx.Lp, formatea_general(r.Lp_e));
    r.bi_e = corregida(r.bi_e, c);
    anuncia("Procesando:bi_e", formatea_general(r.bi_e));
    r.bs_e = corregida(r.bs_e, c);
    anuncia("Procesando:bs_e", formatea_general(r.bs_e));
  }
  if (en_zapata) {
    r.ecej_e /= c;
    anuncia("Procesando:ecej_e", tx.ecej);
    r.excentricidad_e /= c;
    anuncia(tx.excentricidad, tx.excentricidad_fijo);
    r.bt_e = corregida(r.bt_e, c);
    anuncia("Procesando:bt_e", formatea_general(r.bt_e));
    r.bl_e = corregida(r.bl_e, c);
    anuncia("Procesando:bl_e", formatea_general(r.bl_e));
  }
  v = r;
  return true;
}

void dibuja_aletas_estribo(datos_hoja_estribo& hoja) {
  separacion_neoprenos_aletas(hoja);
  if (!ancho_inferior_aletas(hoja)) return;
  if (aleta_alzado_lateral(hoja.k, elevacion_lateral::primera) == 0) {
    escribe_mensaje_menu("Aletas del estribo " + entero_a_texto(hoja.k) +
                         " no dibujadas: sólo los estribos 1 y 2 tienen aletas");
    return;
  }
  dibuja_alzado_lateral(hoja, elevacion_lateral::primera);
  hoja.x0 += 50.0;
  dibuja_alzado_lateral(hoja, elevacion_lateral::segunda);
}
