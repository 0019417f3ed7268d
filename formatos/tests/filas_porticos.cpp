// Rows of the structure file (".eDAT") as the frame pages of the handbook write it: the bars, then
// the frame type, the bar-group table and the load table (handbook/ventanas/porticos/
// archivo_portico.hpp). Read as the page opens a file (AbreArchivoPortico: the model, the type,
// the bar groups, whose table the page fills with their EI, and the loads), written as its
// "Grabar" saves one (GrabaArchivoPorticoComo). Rows: the beam-bridge example's deck opened and
// saved, and a two-pitch portal loaded from its template (which writes the file), given hinges, a
// connection spring and loads, and saved.
//
// Each subfolder is a project: the file in "DATOS", the sections and laws beside it. These rows
// need the windows' library, which the sanitizer tree leaves out (formatos/CMakeLists.txt).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "formatos/tests/ayuda_estructura.hpp"
#include "frame/estructura.hpp"
#include "handbook/geometria_portico_motor.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/porticos/archivo_portico.hpp"
#include "handbook/ventanas/porticos/plantillas_portico.hpp"
#include "ui/cadenas.hpp"
#include "ui/dataset.hpp"

namespace ida_vuelta {

namespace {

// What the page holds after opening or loading a frame: the model, the frame type, the bar-group
// table and the load table.
struct PaginaPortico {
  TEstructura estructura;
  int tipo = -1;
  ui::DataSet geometria, cargas;
};
std::unique_ptr<PaginaPortico> PaginaLeida;

// The page's load table, with its columns and types.
void define_tabla_cargas_portico(ui::DataSet& t) {
  t.FieldDefs.Add("Carga n.", ui::TipoCampo::ftInteger);
  t.FieldDefs.Add("Fila de Barras", ui::TipoCampo::ftInteger);
  t.FieldDefs.Add("x [m]", ui::TipoCampo::ftFloat);
  t.FieldDefs.Add("Tipo Carga", ui::TipoCampo::ftString, 1);
  for (const char* c : {"P/M  o q1/m1 [kN,m]", "q2/m2 [kN,m]", "Angulo", "L [m]"})
    t.FieldDefs.Add(c, ui::TipoCampo::ftFloat);
  t.FieldDefs.Add("Global", ui::TipoCampo::ftString, 20);
  t.CreateDataSet();
}

PaginaPortico& nueva_pagina_portico() {
  PaginaLeida = std::make_unique<PaginaPortico>();
  app::DefineTablaGeometria(PaginaLeida->geometria);
  define_tabla_cargas_portico(PaginaLeida->cargas);
  return *PaginaLeida;
}

// The project of a file "<project>\DATOS\<name>", which becomes the open project.
std::string abre_proyecto_portico(const std::string& archivo) {
  app::CarpetaProyectoActual = carpeta_de_archivo(carpeta_de_archivo(archivo)) + "\\";
  return app::CarpetaProyectoActual;
}

// The frame type, the bar groups (their increments and section) and every load record.
Campos campos_pagina(int tipo, const std::vector<app::FilaGeometriaPortico>& geometria,
                     const std::vector<app::FilaCargaPortico>& cargas) {
  Campos c;
  anade(c, "tipo de pórtico", tipo);
  for (std::size_t i = 0; i < geometria.size(); ++i) {
    const std::string donde = " (grupo de barras " + std::to_string(i + 1) + ")";
    double dx = 0.0, dz = 0.0;
    convierte_real(geometria[i].inc_x, dx);
    convierte_real(geometria[i].inc_z, dz);
    anade(c, "incremento x" + donde, dx);
    anade(c, "incremento z" + donde, dz);
    anade_texto(c, "sección del grupo" + donde, geometria[i].seccion);
  }
  for (std::size_t i = 0; i < cargas.size(); ++i) {
    const app::FilaCargaPortico& q = cargas[i];
    const std::string donde = " (carga " + std::to_string(i + 1) + ")";
    anade(c, "carga número" + donde, q.numero);
    anade(c, "carga fila de barras" + donde, q.fila_barras);
    anade(c, "carga x" + donde, q.x);
    anade_texto(c, "carga tipo" + donde, q.tipo);
    anade(c, "carga valor 1" + donde, q.valor1);
    anade(c, "carga valor 2" + donde, q.valor2);
    anade(c, "carga ángulo" + donde, q.angulo);
    anade(c, "carga longitud" + donde, q.longitud);
    anade_texto(c, "carga global" + donde, q.global);
  }
  return c;
}

Campos lee_portico(const std::string& archivo) {
  PaginaPortico& p = nueva_pagina_portico();
  const app::PorticoLeido leido = app::AbreArchivoPortico(archivo, abre_proyecto_portico(archivo),
                                                          p.estructura, p.cargas);
  p.tipo = leido.tipo_portico;
  // The bar-group table as the page fills it on opening: each group's EI from its section.
  Arreglo<double> dx, dz, ei;
  Arreglo<std::string> secciones;
  for (const app::SegmentoPortico& s : leido.segmentos) {
    dx.push_back(s.dx);
    dz.push_back(s.dz);
    secciones.push_back(s.seccion);
    double valor = 0.0;
    app::EISeccionProyecto(s.seccion, app::CarpetaProyectoActual, valor);
    ei.push_back(valor);
  }
  if (p.tipo >= 0)
    app::LlenaTablaGeometria(p.geometria, dx, dz, false, ei, secciones, p.estructura);
  Campos c = campos_estructura(p.estructura);
  for (Campo& k : campos_pagina(p.tipo, app::FilasGeometriaDeTabla(p.geometria),
                                app::FilasCargasDeTabla(p.cargas)))
    c.push_back(std::move(k));
  return c;
}

void graba_portico(const std::string& archivo) {
  PaginaPortico& p = *PaginaLeida;
  app::GrabaArchivoPorticoComo(archivo, p.estructura, p.tipo,
                               app::FilasGeometriaDeTabla(p.geometria),
                               app::FilasCargasDeTabla(p.cargas));
}

// ---- A portal from its template

constexpr int kPorticoADosAguas = 7;

// One load of each kind on the portal's bar rows: a uniform q on the first pitch, a point load on
// the left column, a distributed moment and a moment on the right one.
const std::vector<app::FilaCargaPortico> kCargasPortico = {
    {1, 2, 0.0, "q", -12.5, -12.5, 90.0, 6.25, "G"},
    {2, 1, 3.125, "P", 40.0, 0.0, 0.0, 0.0, "L"},
    {3, 4, 0.5, "m", 2.0, 3.5, 0.0, 2.0, "G"},
    {4, 4, 1.75, "M", -7.5, 0.0, 0.0, 0.0, "L"},
};

Campos PorticoGrabado;

// The page's tables after the template load, given the loads; the model given a hinge (the
// rotation at the start of the first pitch's first bar) and a connection spring (the rotation at
// the end of the last bar of the second pitch).
void produce_portico_plantilla(const std::string& archivo) {
  PaginaPortico& p = nueva_pagina_portico();
  abre_proyecto_portico(archivo);
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  app::LongitudBarrasAnalisis = 1.5;
  ui::Cadenas vanos, alturas;
  ui::DataSet apoyos;
  app::DefineTablaApoyos(apoyos);
  bool nueva = false;
  ASSERT_TRUE(app::CargaEstructura(kPorticoADosAguas, p.estructura,
                                   {vanos, alturas, p.geometria, apoyos, nueva}));
  p.tipo = kPorticoADosAguas;
  TEstructura& e = p.estructura;
  e.AgrupaBarrasAlfa();
  ASSERT_EQ(e.NumGrupos, 4);
  e.Barras[e.Grupos[1].BarrasGrupo[0] - 1].RigidezUniones[4] = RigidezArticulacion;
  e.Barras[e.Grupos[2].BarrasGrupo.back() - 1].RigidezUniones[10] = 2500.5;
  for (const app::FilaCargaPortico& q : kCargasPortico) {
    p.cargas.Append();
    p.cargas.FieldByName("Carga n.").SetAsInteger(q.numero);
    p.cargas.FieldByName("Fila de Barras").SetAsInteger(q.fila_barras);
    p.cargas.FieldByName("x [m]").SetAsFloat(q.x);
    p.cargas.FieldByName("Tipo Carga").SetAsString(q.tipo);
    p.cargas.FieldByName("P/M  o q1/m1 [kN,m]").SetAsFloat(q.valor1);
    if (q.tipo == "q" || q.tipo == "m") {
      p.cargas.FieldByName("q2/m2 [kN,m]").SetAsFloat(q.valor2);
      p.cargas.FieldByName("L [m]").SetAsFloat(q.longitud);
    }
    if (q.tipo == "q" || q.tipo == "P") p.cargas.FieldByName("Angulo").SetAsFloat(q.angulo);
    p.cargas.FieldByName("Global").SetAsString(q.global);
    p.cargas.Post();
  }
  graba_portico(archivo);
  // What was saved: the model, its template's bar groups and the loads.
  PorticoGrabado = campos_estructura(e);
  for (Campo& k :
       campos_pagina(p.tipo, app::FilasGeometriaDeTabla(p.geometria), kCargasPortico))
    PorticoGrabado.push_back(std::move(k));
}

// The bar writer gives coordinates and support springs back exactly; the load table's values are
// written with four decimals.
const std::vector<Tolerancia> kToleranciasPortico = {
    {"carga ", 0.00005, "valores de las cargas con 4 decimales"},
};

void reinicia_portico() {
  app::reinicia_estado_golt();
  app::CarpetaProyectoActual.clear();
}

const RegistroFilasIdaVuelta registro_filas_porticos({
    Fila{.nombre = "PorticoTableroAbiertoYGrabado",
         .clase = "estructura (.eDAT) del puente de vigas abierta y grabada en la página de pórticos",
         .archivo = "DATOS\\TableroV.eDAT",
         .origen = "data/ejemplos/puente-vigas/DATOS/TableroV.eDAT",
         .acompanantes = {"../SECCIONES", "../MATERIALES"},
         .lee = lee_portico,
         .escribe = graba_portico,
         .tolerancias = kToleranciasPortico,
         .reinicia = reinicia_portico},
    Fila{.nombre = "PorticoDesdePlantilla",
         .clase = "estructura (.eDAT) de la plantilla de pórtico a dos aguas, con articulación, "
                  "muelle de unión y cargas",
         .archivo = "DATOS\\PorticoADosAguas.eDAT",
         .acompanantes = {"data/Secciones", "data/Materiales"},
         .produce = produce_portico_plantilla,
         .lee = lee_portico,
         .escribe = graba_portico,
         .esperado = [] { return PorticoGrabado; },
         .tolerancias = kToleranciasPortico,
         .reinicia = reinicia_portico},
});

}  // namespace

}  // namespace ida_vuelta
