// Report pieces of the handbook's pages.

#include "handbook/ventanas/informe/piezas_informe.hpp"

#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "report/ventanas/html_rejillas.hpp"
#include "section/seccion.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace app {

// Only builds the path and does not create the folder, so callers that write there make sure it
// exists first. The closing backslash lets them append a file name directly.
std::string carpeta_memoria() { return CarpetaProyectoActual + "Memoria\\"; }

std::string nombre_base_informe(const std::string& nombre) {
  // "IPE300-V" and "IPE300" both become "IPE300", so the two sections share file names and tree
  // paths.
  return sustituye_todo(nombre, "-V", "");
}

std::string titulo_superior(const ui::Control& c, int niveles) {
  const ui::Control* p = &c;
  // Counts every parent whatever its type; with `niveles` 0 the result is the caption of `c`
  // itself.
  for (int i = 0; i < niveles && p != nullptr; ++i) p = p->Parent();
  return p != nullptr ? p->Caption : std::string();
}

std::pair<std::string, std::string> pestanas_del_control(const ui::Control& c) {
  std::string pestanas[2];
  int n = 0;
  // Climbs from the parent, so `c` is not tested; toolbars and page controls on the way are
  // skipped, and the nearest tab fills slot 0.
  for (const ui::Control* p = c.Parent(); p != nullptr && n < 2; p = p->Parent())
    if (p->tipo() == ui::Tipo::TabSheet) pestanas[n++] = p->Caption;
  return {pestanas[0], pestanas[1]};
}

std::string nombre_archivo_grafico(const ui::Chart& grafico) {
  std::string nombre = grafico.Title.Text.Count() > 0 ? grafico.Title.Text[0] : std::string();
  // Both characters are special in Windows paths: "N/My:1" becomes "N_My 1".
  for (char& c : nombre) {
    if (c == '/') c = '_';
    if (c == ':') c = ' ';
  }
  return nombre;
}

void registra_en_informe(const report::TvTitulos& ruta, const std::string& archivo,
                         const std::string& titulo, ui::Control* informe) {
  // Without a tree the entry is skipped, but the group box is still shown.
  if (FrameArbolMemoria != nullptr) FrameArbolMemoria->AnadeApartado(ruta, archivo, 0, titulo);
  if (informe == nullptr && GOLTF1 != nullptr) informe = GOLTF1->GroupBox1;
  if (informe != nullptr && !informe->Visible) informe->Visible = true;
}

InformeMarco prepara_informe_marco(const ui::Control& marco) {
  InformeMarco i;
  i.nombre = nombre_base_informe(SeccionPrincipal != nullptr ? SeccionPrincipal->datos.nombre : "");
  i.carpeta = carpeta_memoria();
  // These are fixed parent counts, so another container placed between the frame and its tabs
  // would shift both captions.
  i.raiz = titulo_superior(marco, 3) + " - " + i.nombre;
  i.pestana = titulo_superior(marco, 1);
  return i;
}

InformeMarco informe_de_pestanas(const ui::Control& boton) {
  InformeMarco i;
  i.nombre = nombre_base_informe(SeccionPrincipal != nullptr ? SeccionPrincipal->datos.nombre : "");
  // The pair comes inner tab first, while the tree path starts with the outer one.
  const auto [interior, exterior] = pestanas_del_control(boton);
  i.carpeta = carpeta_memoria();
  i.raiz = exterior + " - " + i.nombre;
  i.pestana = interior;
  return i;
}

void envia_imagen_marco(const InformeMarco& informe, const ui::Picture& imagen,
                        const std::string& prefijo) {
  const std::string archivo = informe.carpeta + prefijo + informe.nombre + ".jpg";
  guarda_imagen_jpeg(imagen, archivo);
  registra_en_informe({informe.raiz, informe.pestana, ""}, archivo, prefijo);
}

void envia_rejilla_marco(const InformeMarco& informe, const ui::DBGrid& rejilla,
                         const std::string& prefijo, const std::string& apartado) {
  const std::string pieza = prefijo + informe.nombre;
  const std::string archivo = informe.carpeta + pieza + ".html";
  escribe_rejilla_html(rejilla, archivo, pieza);
  registra_en_informe({informe.raiz, informe.pestana, apartado}, archivo, "");
}

void envia_grafico_marco(const InformeMarco& informe, ui::Chart& grafico,
                         const std::string& apartado) {
  // The stem comes from the chart's title alone, without `informe.nombre`, unlike the pictures and
  // grids.
  const std::string archivo = informe.carpeta + nombre_archivo_grafico(grafico) + ".svg";
  grafico.exporta(archivo, ui::FormatoImagen::SVG);
  std::string titulo = apartado;
  // Strips a copy, because the tree level below keeps `apartado` with its colon.
  std::erase(titulo, ':');
  registra_en_informe({informe.raiz, informe.pestana, apartado}, archivo, titulo);
}

}  // namespace app
