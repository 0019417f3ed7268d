// The handbook's section file writer: the common section-file syntax with the plate data of the
// steel parts, the property line, the option line and, for "Gen" sections, the primary data.

#include "section/escritura_seccion.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/seccion.hpp"

namespace {

// A kind letter as UTF-8.
std::string letra_utf8(char16_t c) {
  std::string r;
  if (c < 0x80) {
    r += static_cast<char>(c);
  } else if (c < 0x800) {
    r += static_cast<char>(0xC0 | (c >> 6));
    r += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    r += static_cast<char>(0xE0 | (c >> 12));
    r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (c & 0x3F));
  }
  return r;
}

std::string texto_alma(char16_t marca) {
  if (marca == u'A' || marca == u'a') return "Alma";
  if (marca == u'T' || marca == u't') return "TuboCir";
  return "NoAlma";
}

bool es_acero(const std::string& material) {
  return !material.empty() && (material[0] == 'S' || material[0] == 's');
}

// "<y> <z>" of a point.
std::string par(double y, double z) {
  return formatea_fijo(y, 10, 10) + " " + formatea_fijo(z, 10, 10);
}

// Part block of part k: the part is normalised in place first.
void escribe_bloque_parte(TArchivoTexto& f, TSeccion& s, int k, bool convierte_trapecios) {
  parte& p = s.datos.partes[k];
  if (convierte_trapecios && (p.tipo == u'T' || p.tipo == u't')) p.tipo = u'X';
  if (!(p.factor > 0.0)) p.factor = 1.0;
  if (contiene(s.datos.nombre, "SecEficaz")) p.es_chapa = false;
  std::string chapa;
  if (p.es_chapa || es_acero(p.material))
    chapa = texto_chapa_golt(p);
  else
    p.factor = 1.0;

  std::string valor;
  if (p.tipo == u'P' || p.tipo == u'p')
    valor = formatea_fijo(p.diametro, 5, 1);
  else if (p.tipo == u'F' || p.tipo == u'f')
    valor = "0.001";
  else
    valor = formatea_fijo(p.ysup, 3, 1);
  f.escribe_linea(letra_utf8(p.tipo) + " " + valor + " " + chapa);

  const std::string alma = texto_alma(p.tipo_secundario);
  switch (p.tipo) {
    case u'C':
      // The closing point is generated again on reading.
      f.escribe_linea(entero_a_texto(p.num_puntos - 1) + " " + alma);
      f.escribe_linea(formatea_fijo(p.radio, 4, 10));
      f.escribe_linea(par(p.yc, p.zc));
      break;
    case u'P':
      f.escribe_linea(entero_a_texto(p.num_barras) + " " + alma);
      for (int i = 1; i <= p.num_barras; ++i) f.escribe_linea(par(p.y[i], p.z[i]));
      break;
    case u'T':
      f.escribe_linea(entero_a_texto(p.num_trapecios) + " " + alma + "  Número de Trapecios");
      for (int i = 1; i <= p.num_trapecios; ++i)
        f.escribe_linea(formatea_fijo(p.b_sup[i], 7, 10) + " " + formatea_fijo(p.b_inf[i], 10, 10) +
                        " " + formatea_fijo(p.canto[i], 10, 10) + "   TRAPECIO " +
                        entero_a_texto(i) + " bsup, binf");
      break;
    case u'X':
      f.escribe_linea(entero_a_texto(p.num_puntos) + " " + alma + " " +
                      formatea_fijo(p.factor, 10, 1));
      for (int i = 1; i <= p.num_puntos; ++i) f.escribe_linea(par(p.y[i], p.z[i]));
      break;
    case u'f':
      f.escribe_linea("1 " + alma);
      f.escribe_linea(par(p.y[1], p.z[1]));
      break;
    case u'H':
      // A hole keeps its points as they are.
      f.escribe_linea(entero_a_texto(p.num_puntos) + " " + alma);
      for (int i = 1; i <= p.num_puntos; ++i) f.escribe_linea(par(p.y[i], p.z[i]));
      break;
    case u'A': {
      // An annulus is written by its parameters. Its generated outline holds the outer sides, the
      // inner sides and three joining points, and `radio` holds the inner radius; the outer radius
      // follows from the ring's area. An annulus not generated yet still holds them as given.
      const int exteriores = p.num_puntos - p.num_lados_interior - 3;
      int lados = p.num_puntos;
      double radio = p.radio;
      if (exteriores >= 1 && p.num_puntos_contorno == p.num_puntos) {
        lados = exteriores;
        radio = std::sqrt(p.radio * p.radio + p.area_anillo / std::numbers::pi) +
                p.reduccion_radio;
      }
      f.escribe_linea(entero_a_texto(lados) + " " + alma);
      f.escribe_linea(formatea_fijo(radio, 10, 10));
      f.escribe_linea(formatea_fijo(p.reduccion_radio, 10, 10));
      f.escribe_linea(entero_a_texto(lados));
      f.escribe_linea(entero_a_texto(p.num_lados_interior));
      f.escribe_linea(par(p.yc, p.zc));
      f.escribe_linea(formatea_cientifico(p.area_anillo));
      break;
    }
    default:
      // Kinds without geometry lines in the file ("F" and the other lower-case kinds): the count
      // line alone, which the reader requires of every part.
      f.escribe_linea("0 " + alma);
      break;
  }
  f.escribe_linea(formatea_fijo(p.predef_eps, 6, 1) + " " + formatea_fijo(p.predef_curv, 6, 1) +
                  " G|" + entero_a_texto(p.grupo));
  f.escribe_linea(p.material);
}

}  // namespace

void escribe_datos_primarios(TArchivoTexto& f, const seccion& d) {
  const parte& c = d.partes[1];
  const bool interior = c.num_puntos > 5;
  const auto linea = [&](double v) { f.escribe_linea(formatea_fijo(v, 4, 1)); };
  const auto barras = [&](int desde) {
    for (int k = desde; k < desde + 4; ++k) f.escribe_linea(entero_a_texto(d.partes[k].num_barras));
  };
  f.escribe_linea("**DATOS PRIMARIOS");
  f.escribe_linea("**X Contorno Exterior");
  f.escribe_linea("4");
  for (int i = 1; i <= 4; ++i) linea(c.y[i]);
  f.escribe_linea("**Y Contorno Exterior");
  for (int i = 1; i <= 4; ++i) linea(c.z[i]);
  f.escribe_linea("**X Contorno Interior");
  if (interior) {
    f.escribe_linea("4");
    for (int i = 6; i <= 9; ++i) linea(c.y[i]);
  } else {
    f.escribe_linea("0");
  }
  f.escribe_linea("**Y Contorno Interior");
  if (interior)
    for (int i = 6; i <= 9; ++i) linea(c.z[i]);
  f.escribe_linea("**Recubrimiento mecánico contorno exterior");
  for (int i = 1; i <= 4; ++i) linea(0.05);
  f.escribe_linea("**Recubrimiento mecánico contorno interior");
  if (interior)
    for (int i = 1; i <= 4; ++i) linea(0.05);
  f.escribe_linea("**Número de redondos en cada cara del contorno exterior");
  barras(2);
  f.escribe_linea("**Número de redondos en cada cara del contorno interior");
  if (interior) barras(6);
  f.escribe_linea("**HUECO");
  f.escribe_linea("Vacio");
  f.escribe_linea("**FIN DEL ARCHIVO");
}

std::string texto_chapa_golt(const parte& p) {
  const double valores[6] = {p.chapa_c1, p.chapa_b1, p.chapa_c2,
                             p.chapa_e1, p.chapa_bt, p.chapa_eint1};
  std::string r;
  for (int k = 0; k < 6; ++k) r += (k > 0 ? "-" : "") + formatea_fijo(valores[k] * 1000, 3);
  r += !p.es_chapa ? "-X" : p.chapa_compacta ? "-C" : "-B";
  return r + "      c1-b1-c2-e1-bt-eInt1-Abolladura";
}

void TSeccion::EscribeSeccionGolt(bool ConvierteTrapecios, bool EnAuxiliar) {
  const std::string ruta =
      carpeta_seccion + (EnAuxiliar ? "Auxiliar\\" : "") + datos.nombre + ".SEC";
  TArchivoTexto f;
  crea_archivo(f, ruta);
  f.escribe_linea("GOLT");
  f.escribe_linea("**SECCION");
  f.escribe_linea(datos.nombre);
  f.escribe_linea(datos.tipo);
  f.escribe_linea(entero_a_texto(datos.num_partes));
  for (int k = 1; k <= datos.num_partes; ++k) escribe_bloque_parte(f, *this, k, ConvierteTrapecios);
  // A section without parts has no properties.
  const bool vacia = datos.num_partes == 0;
  const double area = vacia ? 0.0 : CalculaArea();
  const double iy = vacia ? 0.0 : CalculaInerciaY();
  const double iz = vacia ? 0.0 : CalculaInerciaZ();
  f.escribe_linea(formatea_fijo(area, 4, 1) + " " + formatea_fijo(iy, 5, 1) + " 1 1 1 1 1 " +
                  formatea_fijo(iz, 5, 1));
  f.escribe_linea("1 1 1 1 1 1 1 1 1");
  if (datos.tipo == "Gen") escribe_datos_primarios(f, datos);
  f.cierra();
}
