#include "drawings/piers/cdl_pilas.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

constexpr const char* kLineaVistaPilas = "VIEW 1,1,0,0,0,1,0,0,0,1";
constexpr int kLargoTextoPilas = 255;  // the texts are short strings
constexpr const char* kIAcentuadaPilas = "\u00ED";  // í

// Exact decimal ties of the fixed form: the geometry program rounds them away from zero, the
// reinforcement program to even.
Empate empate_pilas() { return es_geometria_pilas() ? Empate::LejosDeCero : Empate::AlPar; }

std::string enteros_pilas(std::initializer_list<std::int32_t> valores) {
  std::string s;
  for (std::int32_t v : valores) s += "," + std::to_string(v);
  return s;
}

// The reals of a line, comma separated (no leading comma).
std::string reales_pilas(std::initializer_list<double> valores) {
  const Empate empate = empate_pilas();
  std::string s;
  for (double v : valores) s += (s.empty() ? "" : ",") + real_cdl_w1(v, empate);
  return s;
}

}  // namespace

void abre_archivo_cdl_pilas(const std::string& base, TArchivoTexto& f) {
  const std::string nombre = base + ".cdl";
  resultado_es();
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
  // The CAD shows it when the script runs: the job as the user reads its path on this host.
  const std::string& obra = es_geometria_pilas() ? ArchivoDatos : BaseObra;
  f.escribe_linea("PROMPT \"Obra: " + texto_campo_cdl(ruta_pantalla(obra)) + "\"");
  f.escribe_linea(kLineaVistaPilas);
}

void cierra_archivo_cdl_pilas(TArchivoTexto& f) { cierra_archivo_cdl(f); }

void escribe_texto_cdl_pilas(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                             double x, double y) {
  const std::string t =
      longitud(texto) > kLargoTextoPilas ? copia(texto, 1, kLargoTextoPilas) : texto;
  // The geometry program writes a text holding "í" as the deck drawings do (back-quoted, its "í"
  // as the diameter sign, 0 in place of Entero9), which leaves the record as it was.
  if (es_geometria_pilas() && t.find(kIAcentuadaPilas) != std::string::npos) {
    escribe_texto_cdl(f, t, atrib, x, y);
    return;
  }
  f.escribe_linea("TEXT " + reales_pilas({x, y}) + ",\"" + texto_campo_cdl(t) + "\"," +
                  reales_pilas({atrib.AnguloTexto, atrib.AlturaTexto, atrib.FactorAncho}) +
                  enteros_pilas({atrib.Entero1, atrib.Entero2, atrib.Entero3, atrib.Entero9,
                                 atrib.Entero5, atrib.Entero6, atrib.Entero7}));
}

void escribe_linea_cdl_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                             double z1, double x2, double y2, double z2) {
  escribe_linea_cdl(f, atrib, x1, y1, z1, x2, y2, z2, empate_pilas());
}

void escribe_circulo_cdl_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                               double z) {
  escribe_circulo_cdl(f, atrib, x, y, z, empate_pilas());
}

void escribe_punto_cdl_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z) {
  f.escribe_linea("POINT " + reales_pilas({x, y, z}) +
                  enteros_pilas({atrib.Entero2, atrib.Entero3, atrib.Entero5, atrib.Entero6,
                                 atrib.Entero7}));
}

void escribe_directriz_cdl_geopil(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                  double x2, double y2) {
  // Unlike the deck writer, the leader values are written as the record holds them.
  f.escribe_linea("LEADER " +
                  reales_pilas({x1, y1, x2, y2, atrib.Directriz1, atrib.Directriz2}) +
                  enteros_pilas({atrib.Entero1, atrib.Entero2, atrib.Entero3, atrib.Entero4}) +
                  "," + enteros_pilas({atrib.Entero5, atrib.Entero6, atrib.Entero7}));
}

void fija_color_pilas(Reg_AtribDXF& atrib, int color) {
  atrib.Entero2 = color;
  atrib.Entero7 = color;
}

void inicializa_atributos_pilas(Reg_AtribDXF& atrib) {
  // Every other value back to zero; the layer is kept.
  atrib = Reg_AtribDXF{.Entero2 = 1, .Entero3 = 1, .Entero4 = 1, .Entero7 = 1, .Entero9 = -3,
                       .AlturaTexto = 0.18, .FactorAncho = 1.0, .Capa = atrib.Capa};
}

void dibuja_marca_cota_geopil(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                              double angulo, int escala) {
  // Half lengths of the stroke along the dimension and of the slash across it.
  double largo = 0.3, corto = 0.06;
  if (escala == 2) {
    largo = 0.15;
    corto = 0.03;
  } else if (escala == 3) {
    largo = 0.075;
    corto = 0.03;
  }
  fija_color_pilas(atrib, 1);
  escribe_linea_cdl_pilas(f, atrib, x + largo * std::cos(angulo), y + largo * std::sin(angulo), 0,
                          x - largo * std::cos(angulo), y - largo * std::sin(angulo), 0);
  fija_color_pilas(atrib, 5);
  const double b = std::fabs(std::numbers::pi / 4 - angulo);
  escribe_linea_cdl_pilas(f, atrib, x + corto * std::cos(b), y + corto * std::sin(b), 0,
                          x - corto * std::cos(b), y - corto * std::sin(b), 0);
}

double ancho_texto_pilas(const Reg_AtribDXF& atrib, const std::string& texto) {
  const int n = longitud(texto);
  // Each program multiplies in its own order, which can tell apart in the last bit.
  if (es_geometria_pilas()) return n * atrib.AlturaTexto * atrib.FactorAncho;
  return atrib.AlturaTexto * atrib.FactorAncho * n;
}

double longitud_texto_entero(const Reg_AtribDXF& atrib, int valor) {
  return ancho_texto_pilas(atrib, std::to_string(valor));
}

double longitud_texto_real(const Reg_AtribDXF& atrib, int decimales, double valor) {
  return ancho_texto_pilas(atrib, formatea_fijo(valor, decimales, 0, empate_pilas()));
}
