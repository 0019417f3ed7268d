#include "dxf/entidades_dxf.hpp"

#include <array>
#include <limits>
#include <utility>

#include "common/errores.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidad_dxf.hpp"
#include "dxf/grupos_dxf.hpp"

namespace {

constexpr std::int32_t kContadorInicial = 100000;
// The reals of the CDL arc line.
constexpr int kDecimalesArcoCdl = 4;

// A logical layer and the settings field that chooses its slot, in the order they are tried.
struct CapaLogica {
  const char* nombre;
  const char* selector;
};

constexpr std::array<CapaLogica, 8> kCapasLogicas = {{
    {"CONTORNO", "ComboBox1"},
    {"CONTORNO OCULTO", "ComboBox2"},
    {"EJES", "ComboBox3"},
    {"COTAS", "ComboBox4"},
    {"NOTAS", "ComboBox5"},
    {"CUADROS(LINEAS)", "ComboBox6"},
    {"CUADROS(TEXTO)", "ComboBox7"},
    {"NEOPRENOS", "ComboBox8"},
}};

// Each row is tried on the current name, so a mapped name that is itself a logical name further
// down is mapped again. A slot text other than "Layer 0" … "Layer 7" leaves the name as it is.
void mapea_capa(std::string& capa) {
  for (const CapaLogica& c : kCapasLogicas) {
    if (capa != c.nombre) continue;
    const std::string& slot = AjustesDXF.Texto(c.selector);
    for (int k = 0; k < 8; ++k) {
      if (slot == "Layer " + std::to_string(k)) {
        capa = AjustesDXF.Texto("Label" + std::to_string(445 + k));
        break;
      }
    }
  }
}

// The next handle and the layer mapping, then the entity in the plain layout.
void escribe_entidad_plana(TArchivoTexto& f, EntidadDxf e, Reg_AtribDXF& atrib) {
  if (ContadorEntidadesDXF == std::numeric_limits<std::int32_t>::max()) {
    throw ErrorCalculo("Desbordamiento de entero");
  }
  ++ContadorEntidadesDXF;
  mapea_capa(atrib.Capa);
  e.handle = std::to_string(ContadorEntidadesDXF);
  e.capa = atrib.Capa;
  if (atrib.Entero2 != 0) e.color = atrib.Entero2;
  EscritorDxf(f, kFormatoDxfPlano).entidad(e);
}

}  // namespace

std::int32_t ContadorEntidadesDXF = kContadorInicial;
Reg_AtribDXF AtributosDXF;

void reinicia_contador_entidades_dxf() { ContadorEntidadesDXF = kContadorInicial; }

void escribe_texto_dxf(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib, double x,
                       double y) {
  // z is the integer 0; height and angle take the scientific form.
  EntidadDxf e;
  e.tipo = "TEXT";
  e.real(10, x).real(20, y).texto(30, "0");
  e.texto(40, real_cientifico_dxf(atrib.AlturaTexto)).texto(1, texto).texto(7, "TOLVEX");
  e.texto(50, real_cientifico_dxf(atrib.AnguloTexto));
  escribe_entidad_plana(f, std::move(e), atrib);
}

void escribe_linea_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double z1,
                       double x2, double y2, double z2) {
  escribe_entidad_plana(f, linea_dxf(punto_dxf(x1, y1, z1), punto_dxf(x2, y2, z2)), atrib);
}

void escribe_circulo_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                         double radio) {
  escribe_entidad_plana(f, circulo_dxf(punto_dxf(x, y, z), real_dxf(radio)), atrib);
}

void escribe_arco_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                      double radio, double angulo_inicio, double angulo_fin) {
  escribe_entidad_plana(
      f,
      arco_dxf(punto_dxf(x, y, z), real_dxf(radio), real_dxf(angulo_inicio), real_dxf(angulo_fin)),
      atrib);
}

void escribe_arco_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z) {
  std::string l = "ARC ";
  for (double v : {x, y, z, atrib.Radio, atrib.AnguloInicio, atrib.AnguloFin}) {
    l += real_fijo_dxf(v, kDecimalesArcoCdl) + ",";
  }
  for (std::int32_t e : {atrib.Entero1, atrib.Entero2, atrib.Entero3, atrib.Entero4, atrib.Entero5,
                         atrib.Entero6, atrib.Entero7, atrib.Entero8}) {
    l += std::to_string(e) + ",";
  }
  l.pop_back();
  f.escribe_linea(l);
}
