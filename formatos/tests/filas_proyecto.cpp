// Rows of the handbook's project file (".GOLT"): the example project, the file a new project gets,
// and files written as applying the configuration writes them with analysis bar lengths that two
// decimals cannot hold. Read by the block readers that opening a project runs (title, language,
// code, analysis values), written by escribe_archivo_proyecto.

#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"
#include "handbook/configuracion.hpp"
#include "handbook/proyectos.hpp"

namespace ida_vuelta {

namespace {

// What a reading gave, which the writer writes back with the project's analysis values.
struct ProyectoLeido {
  std::string titulo;
  int idioma = 0, familia = 0, subentrada = 0;
};
ProyectoLeido ProyectoGolt;

Campos campos_proyecto(const ProyectoLeido& p, double longitud, int puntos_nm,
                       int puntos_curvatura) {
  Campos c;
  anade_texto(c, "título", p.titulo);
  anade(c, "idioma", p.idioma);
  anade(c, "norma", p.familia);
  anade(c, "subentrada de la norma", p.subentrada);
  anade(c, "longitud de barras del análisis", longitud);
  anade(c, "puntos del diagrama N-M", puntos_nm);
  anade(c, "puntos del diagrama M-curvatura", puntos_curvatura);
  return c;
}

Campos lee_proyecto(const std::string& archivo) {
  ProyectoGolt.titulo = app::lee_titulo_proyecto(archivo);
  ProyectoGolt.idioma = app::lee_idioma_proyecto(archivo, app::NUMERO_IDIOMAS);
  app::lee_norma_proyecto(archivo, ProyectoGolt.familia, ProyectoGolt.subentrada);
  app::lee_analisis_proyecto(archivo);
  return campos_proyecto(ProyectoGolt, app::LongitudBarrasAnalisis, app::PuntosDiagramaNM,
                         app::PuntosDiagramaMCurvatura);
}

// The open project is the file's: its folder, its name, the title read.
void escribe_proyecto(const std::string& archivo) {
  app::CarpetaProyectoActual = carpeta_de_archivo(archivo) + "\\";
  app::NombreProyecto = sin_extension(nombre_de_archivo(archivo));
  app::TituloProyecto = ProyectoGolt.titulo;
  app::escribe_archivo_proyecto(ProyectoGolt.idioma, ProyectoGolt.familia,
                                ProyectoGolt.subentrada);
}

void reinicia_proyecto() {
  app::reinicia_estado_golt();
  app::CarpetaProyectoActual.clear();
  app::NombreProyecto.clear();
  app::TituloProyecto.clear();
}

// A new project: the lines its creation writes, under a title with accents and a colon, with a
// language and code of the configuration other than the first ones.
const char* const kTituloNuevo = "Pasarela peatonal: tablero mixto y estribos";

void defaults_proyecto_nuevo() {
  app::IdiomaDefecto = 2;
  app::NormaDefecto = 1;
  app::NormaDefecto2 = 3;
}

// Applying the configuration: a project with the code's family alone (sub-entry -1) and an
// analysis bar length `longitud` [m].
struct ConfiguracionAplicada {
  const char* nombre;
  const char* clase;
  double longitud;
};
const ConfiguracionAplicada kConfiguraciones[] = {
    {"ProyectoLongitudDeBarrasConTresDecimales",
     "proyecto del prontuario (.GOLT) con barras de 0.125 m", 0.125},
    {"ProyectoLongitudDeBarrasMenorQueUnaCentesima",
     "proyecto del prontuario (.GOLT) con barras de 0.004 m", 0.004},
};

std::vector<Fila> filas_proyecto() {
  std::vector<Fila> filas;
  filas.push_back(Fila{.nombre = "ProyectoEjemplo",
                       .clase = "proyecto del prontuario (.GOLT) del ejemplo",
                       .archivo = "Nave.GOLT",
                       .origen = "data/ejemplos/prontuario/Nave.GOLT",
                       .lee = lee_proyecto,
                       .escribe = escribe_proyecto,
                       .reinicia = reinicia_proyecto});
  filas.push_back(Fila{
      .nombre = "ProyectoNuevo",
      .clase = "proyecto del prontuario (.GOLT) recién creado",
      .archivo = "Pasarela.GOLT",
      .produce =
          [](const std::string& archivo) {
            defaults_proyecto_nuevo();
            escribe_archivo_completo(archivo, app::lineas_archivo_proyecto(kTituloNuevo));
          },
      .lee = lee_proyecto,
      .escribe = escribe_proyecto,
      .esperado = [] { return campos_proyecto({kTituloNuevo, 2, 1, 3}, 1.0, 30, 60); },
      .reinicia = reinicia_proyecto});
  for (const ConfiguracionAplicada& k : kConfiguraciones) {
    const ProyectoLeido proyecto{"Nave de almacén: pórtico tipo", 1, 0, -1};
    filas.push_back(Fila{
        .nombre = k.nombre,
        .clase = k.clase,
        .archivo = "Nave.GOLT",
        .produce =
            [proyecto, k](const std::string& archivo) {
              ProyectoGolt = proyecto;
              app::LongitudBarrasAnalisis = k.longitud;
              app::PuntosDiagramaNM = 45;
              app::PuntosDiagramaMCurvatura = 90;
              escribe_proyecto(archivo);
            },
        .lee = lee_proyecto,
        .escribe = escribe_proyecto,
        .esperado = [proyecto, k] { return campos_proyecto(proyecto, k.longitud, 45, 90); },
        .reinicia = reinicia_proyecto});
  }
  return filas;
}

const RegistroFilasIdaVuelta registro_filas_proyecto(filas_proyecto());

}  // namespace

}  // namespace ida_vuelta
