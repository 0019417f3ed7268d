#include "drawings/abutments/definicion_barras_est.hpp"

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/barras_aleta_est.hpp"
#include "drawings/abutments/barras_apoyos_losa_est.hpp"
#include "drawings/abutments/barras_cargadero_est.hpp"
#include "drawings/abutments/barras_encepado_est.hpp"
#include "drawings/abutments/barras_fuste_est.hpp"
#include "drawings/abutments/barras_mensula_est.hpp"
#include "drawings/abutments/barras_muro_est.hpp"
#include "drawings/abutments/barras_zapata_est.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kAnchoColumna = 20;

std::string alinea_derecha(std::string_view texto, std::size_t ancho) {
  std::string s;
  if (texto.size() < ancho) s.assign(ancho - texto.size(), ' ');
  s += texto;
  return s;
}

// One column after the first: a blank and the value right-aligned in 20.
std::string columna(std::string_view valor) { return " " + alinea_derecha(valor, kAnchoColumna); }
std::string columna_real(double x) { return " " + formatea_fijo(x, 3, kAnchoColumna); }
std::string columna_entera(long long n) { return columna(entero_a_texto(n)); }

}  // namespace

void anuncia_posicion_barras_est(int posicion) {
  escribe_mensaje_menu("Generando armadura " + entero_a_texto(posicion));
}

void salta_bloque_barras_est(salida_barras_est& salida) {
  ++salida.posicion;
  anuncia_posicion_barras_est(salida.posicion);
}

std::string punto_barra_est(double x, double y) {
  return formatea_fijo(x, 3, kAnchoColumna) + formatea_fijo(y, 3, kAnchoColumna);
}

std::string texto_barra_est(std::string_view texto, bool alineado) {
  return alineado ? alinea_derecha(texto, kAnchoColumna) : std::string(texto);
}

std::string exponencial_barra_est(double valor) {
  const std::string s = formatea_exponente(valor, 2, 4);
  return s.starts_with('-') ? s : " " + s;
}

std::string punto_relativo_barra_est(double x, double y) {
  return exponencial_barra_est(x) + exponencial_barra_est(y);
}

double PuntosBarrasEst::ang(int a, int b) const {
  return calcula_angulo_grados(X(a), Y(a), X(b), Y(b));
}

double PuntosBarrasEst::ang(int a, int b, int c) const {
  return calcula_angulo_grados(X(a), Y(b), X(c), Y(c));
}

double PuntosBarrasEst::dist(int a, int b) const {
  return calcula_distancia_puntos(X(a), Y(a), X(b), Y(b));
}

std::string linea_geometria_est(char tipo, const std::vector<std::string>& items) {
  std::string s = alinea_derecha(std::string(1, tipo), 5);
  for (const std::string& item : items) s += "," + item;
  return s;
}

std::string linea_marcador_est(char tipo) {
  return linea_geometria_est(tipo, {texto_barra_est("0.00 0.00"), texto_barra_est("0.00 0.00"),
                                    texto_barra_est("1000.00>0.00"),
                                    texto_barra_est("1000.00 0.00"),
                                    texto_barra_est("0.00 0.00")});
}

std::string linea_patillas_est(double longitud1, double angulo1, double longitud2,
                               double angulo2) {
  return formatea_fijo(longitud1, 3, kAnchoColumna) + columna_real(angulo1) +
         columna_real(longitud2) + columna_real(angulo2);
}

std::string linea_datos_est(const grupo_barras& item, std::string_view cara, char lado_inicial,
                            char lado_final) {
  return alinea_derecha(entero_a_texto(item.PHI1), 5) + columna_real(item.S1) +
         columna_entera(item.N1) + columna_real(item.L) + columna_entera(item.CAPAS) +
         columna_real(item.SEP_V) + columna(cara) + columna_entera(item.PHI2) +
         columna_real(item.S2) + columna_entera(item.N2) + columna_entera(item.VECES) +
         columna("CIM") + columna("100") + columna(std::string(1, lado_inicial)) +
         columna(std::string(1, lado_final));
}

std::string cabecera_titulos_est() { return "[nro_posi]"; }

std::string cabecera_columnas_est() {
  std::string s = alinea_derecha("PHI1", 5);
  for (const char* titulo : {"S1", "N1", "L", "CAPAS", "SEP_V", "INF", "PHI2", "S2", "N2",
                             "VECES", "H", "Tipo", "+/-", "+/-"})
    s += columna(titulo);
  return s;
}

void escribe_bloque_barras_est(salida_barras_est& salida, const bloque_barras_est& bloque,
                               bool anuncia) {
  salida.aux.escribe_linea(entero_a_texto(salida.posicion) + std::string(10, ' ') +
                           "datos_armadura[n_secc]." + bloque.etiqueta);
  salida.tmp1.escribe_linea("#" + entero_a_texto(salida.posicion));
  salida.tmp1.escribe_linea(
      linea_datos_est(bloque.item, bloque.cara, bloque.lado_inicial, bloque.lado_final));
  for (std::size_t g = 0; g < bloque.grupos.size(); ++g) {
    // Every group after the first is read as one more position of the same bars.
    if (g > 0) ++salida.posicion;
    const grupo_lineas_est& grupo = bloque.grupos[g];
    salida.tmp1.escribe_linea(grupo.reparto);
    salida.tmp1.escribe_linea(grupo.inicial);
    salida.tmp1.escribe_linea(grupo.final_);
    salida.tmp1.escribe_linea(grupo.patillas);
  }
  salida.tmp1.escribe_linea(".");
  ++salida.posicion;
  if (anuncia) anuncia_posicion_barras_est(salida.posicion);
}

double patilla_distancia_est(double x1, double y1, double x2, double y2, int diametro,
                             std::string_view cara) {
  const double l = 0.75 * calcula_distancia_puntos(x1, y1, x2, y2);
  return l == 0.0 ? lee_anclaje_estribo(diametro, std::string(cara)) : l;
}

void escribe_definicion_barras_est(int n, TGeometriaEstribos geometria, TAletasEstribos aletas,
                                   Ptos& puntos, TArmadurasEstribos& armadura) {
  (void)aletas;  // the wing types the families test are the copies in the reinforcement data
  const std::string numero = entero_a_texto(n);
  datos_ARMADURA& datos = armadura[n];
  const std::string tipo = datos.tipo_estribo;

  TArchivoTexto aux;
  TArchivoTexto tmp1;
  aux.asigna(BaseObra + numero + "Barra.Aux");
  if (!aux.crea()) throw ErrorES(resultado_es(), aux.nombre());
  tmp1.asigna(BaseObra + "Med" + numero + ".tMp1");
  if (!tmp1.crea()) throw ErrorES(resultado_es(), tmp1.nombre());
  tmp1.escribe_linea(cabecera_titulos_est());
  tmp1.escribe_linea(cabecera_columnas_est());

  salida_barras_est salida{aux, tmp1, 1};

  // Foundation, positions from 1: the footing, or the pile cap with its piles (which announces
  // its own start).
  if (tipo != "EFL") {
    salida.posicion = 1;
    if (datos.tipo_cimentacion == "DIR") {
      anuncia_posicion_barras_est(salida.posicion);
      escribe_barras_zapata_est(salida, geometria[n], puntos, datos);
    } else {
      escribe_barras_encepado_est(salida, n, geometria, puntos, datos);
    }
  }
  // Positions from 21: the wall of EC1 and EC2 bodies (which announces its own start; it leaves
  // the counter at 21 for the other bodies), then the bearing beam of EAB, SAB and EFL bodies.
  const datos_geometria& estribo = geometria[n];
  escribe_barras_muro_est(salida, estribo, puntos, datos);
  escribe_barras_cargadero_est(salida, n, estribo, puntos, datos);
  // The right wing from 51 and the left wing from 65, each by its type.
  escribe_barras_aletas_est(salida, n, puntos, datos);
  // The corbel and parapet from 80, then the shaft of EAB and SAB bodies.
  escribe_barras_mensula_est(salida, estribo, puntos, datos);
  escribe_barras_fuste_est(salida, estribo, puntos, datos);
  // The bearing plinths from 98 (by the switches of the data form as they stand now), the corbel
  // reinforcement at 100 and the transition slab from 110.
  escribe_barras_apoyos_est(salida, estribo, puntos, datos, AjustesEstribos.armado_con_cercos,
                            AjustesEstribos.armado_con_barras);
  escribe_refuerzo_mensula_est(salida, puntos, datos);
  escribe_barras_losa_transicion_est(salida, puntos, datos);

  aux.cierra();
  tmp1.cierra();
}
