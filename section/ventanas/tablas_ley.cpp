#include "section/ventanas/tablas_ley.hpp"

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"

namespace {

// Header row and one row per point: strain x 1000 (3 decimals) and stress (no decimals).
void llena_rama(ui::StringGrid& rejilla, int num_puntos, const auto& tensiones,
                const auto& deformaciones) {
  rejilla.SetColCount(2);
  rejilla.SetRowCount(num_puntos + 1);
  rejilla.SetCell(0, 0, "Deformaciónx1000");
  rejilla.SetCell(1, 0, "Tension [kN/m2]");
  for (int i = 0; i < num_puntos; ++i) {
    rejilla.SetCell(0, i + 1, formatea_fijo(deformaciones[i] * 1000.0, 3));
    rejilla.SetCell(1, i + 1, formatea_fijo(tensiones[i], 0));
  }
}

std::string con_barra_final(std::string carpeta) {
  if (!carpeta.empty() && !carpeta.ends_with('\\')) carpeta += '\\';
  return carpeta;
}

// One plotted point: compression positive, per mille and MPa. The two numbers are kept apart by a
// blank even when one fills its whole width.
std::string linea_punto(double deformacion, double tension) {
  return formatea_fijo(-deformacion * 1000.0, 3, 15) + " " +
         formatea_fijo(-tension / 1000.0, 3, 15);
}

}  // namespace

void LlenaTablasLey(const TMateriales& materiales, int n, ui::StringGrid& rejilla_compresion,
                    ui::StringGrid& rejilla_traccion) {
  const ecuacion_constitutiva& ley = materiales.leyes[n];
  llena_rama(rejilla_compresion, ley.num_puntos_compresion, ley.tensiones_compresion,
             ley.deformaciones_compresion);
  llena_rama(rejilla_traccion, ley.num_puntos_traccion, ley.tensiones_traccion,
             ley.deformaciones_traccion);
}

void DibujaLeyMaterial(const TMateriales& materiales, int n, ui::Chart& grafico,
                       const std::string& texto_serie, const std::string& titulo_eje_1,
                       const std::string& titulo_eje_2) {
  const ecuacion_constitutiva& ley = materiales.leyes[n];
  const std::string carpeta = con_barra_final(materiales.carpeta);
  const std::string archivo_log = carpeta + "LOG.LOG";
  if (!existe_archivo(archivo_log)) {
    TArchivoTexto log;
    crea_archivo(log, archivo_log);
    log.cierra();
  }

  const std::string borrador = carpeta + ley.nombre + ".BORR";
  TArchivoTexto f;
  crea_archivo(f, borrador);
  f.escribe_linea("Material: " + ley.nombre + ".MAT");
  f.escribe_linea(".");
  // The curve runs once through the law, from the far end of the compression branch to the far
  // end of the tension branch: each branch starts at the origin, so writing the compression
  // points outwards would join its last point back to the origin where tension starts.
  for (int i = ley.num_puntos_compresion - 1; i >= 0; --i)
    f.escribe_linea(linea_punto(ley.deformaciones_compresion[i], ley.tensiones_compresion[i]));
  for (int i = 0; i < ley.num_puntos_traccion; ++i)
    f.escribe_linea(linea_punto(ley.deformaciones_traccion[i], ley.tensiones_traccion[i]));
  f.cierra();

  // The caller's texts are kept whether or not a language file is installed.
  grafico.BottomAxis.Visible = true;
  grafico.BottomAxis.Title.Caption = titulo_eje_1;
  grafico.LeftAxis.Visible = true;
  grafico.LeftAxis.Title.Caption = titulo_eje_2;

  if (grafico.SeriesCount() == 0) grafico.AddSeries(ui::TipoSerie::Linea);
  ui::Serie& serie = *grafico.Series(0);
  serie.Title = texto_serie + " " + ley.nombre;
  grafico.Legend.Frame.Visible = false;

  TNumerosCampo campos_x{0};
  TNumerosCampo campos_y{0};
  TColoresSerie colores{ui::clDefault};
  campos_x[1] = 1;
  campos_y[1] = 2;
  colores[1] = serie.SeriesColor;
  llena_series_archivo(borrador, grafico, ".", "", false, 0, 1, campos_x, campos_y, colores,
                       archivo_log, true);
}
