/*
 * Gives the non-visual components their behaviour: a timer tick, an indexed list of images and the
 * file and printer dialogs. DialogoArchivo::Execute holds the course common to the file dialogs,
 * gathering the options and storing the result, while the subclasses' pide and pide_varios choose
 * which service is called. The dialogs show nothing themselves and reach the screen through
 * servicios().
 */
#include "ui/componentes.hpp"

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace ui {

bool Timer::dispara() {
  if (!Enabled || Interval <= 0 || !OnTimer) return false;
  // A copy: the handler may replace or clear the event it runs from.
  const Evento manejador = OnTimer;
  return despacha(manejador);
}

int ImageList::AddFile(const std::string& nombre, const std::string& archivo) {
  EntradaImagen e;
  e.nombre = nombre;
  e.archivo = archivo;
  // A file image takes the list's size at this moment; changing Width or Height later does not
  // alter the entry.
  e.ancho = Width;
  e.alto = Height;
  imagenes_.push_back(std::move(e));
  return Count() - 1;
}

int ImageList::AddBitmap(const std::string& nombre, int ancho, int alto,
                         std::vector<TColor> pixeles) {
  // Negative sizes become 0 before the product below, where the conversion to an unsigned type
  // would make them huge.
  if (ancho < 0) ancho = 0;
  if (alto < 0) alto = 0;
  // Keep the pixels consistent with the size: missing ones are white, extra ones dropped.
  pixeles.resize(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto), clWhite);
  EntradaImagen e;
  e.nombre = nombre;
  e.ancho = ancho;
  e.alto = alto;
  e.pixeles = std::move(pixeles);
  imagenes_.push_back(std::move(e));
  return Count() - 1;
}

// Indexing first serves only as the range check, so a bad index throws ErrorRango before erase.
// Later images move down by one index.
void ImageList::Delete(int indice) {
  (void)(*this)[indice];
  imagenes_.erase(imagenes_.begin() + indice);
}

const EntradaImagen& ImageList::operator[](int indice) const {
  if (indice < 0 || indice >= Count())
    throw ErrorRango("Índice de imagen fuera de límites (" + std::to_string(indice) + ")");
  return imagenes_[static_cast<std::size_t>(indice)];
}

int ImageList::IndexOf(const std::string& nombre) const {
  for (int i = 0; i < Count(); ++i)
    if (iguales_sin_mayusculas(imagenes_[static_cast<std::size_t>(i)].nombre, nombre)) return i;
  return -1;
}

bool DialogoArchivo::Execute() {
  OpcionesArchivo o;
  o.titulo = Title;
  o.filtro = Filter;
  o.indice_filtro = FilterIndex;
  o.carpeta_inicial = InitialDir;
  o.extension_defecto = DefaultExt;
  o.nombre = FileName;
  std::vector<std::string> elegidos = pide_varios(o);
  // Empty names count as nothing chosen, so a cancelled dialog leaves Files, FileName and the
  // current folder as they were.
  std::erase_if(elegidos, [](const std::string& a) { return a.empty(); });
  if (elegidos.empty()) return false;
  Files = std::move(elegidos);
  FileName = Files.front();
  const auto barra = FileName.find_last_of('\\');
  // "D:\obras\viga.sec" gives the folder "D:\obras"; "\viga.sec" has its only bar at 0 and gives
  // "\". A name without a bar leaves the folder alone.
  if (barra != std::string::npos) fija_carpeta_actual(barra == 0 ? "\\" : FileName.substr(0, barra));
  return true;
}

std::vector<std::string> DialogoArchivo::pide_varios(const OpcionesArchivo& opciones) {
  std::optional<std::string> uno = pide(opciones);
  return uno ? std::vector<std::string>{*uno} : std::vector<std::string>{};
}

std::optional<std::string> OpenDialog::pide(const OpcionesArchivo& opciones) {
  return servicios().dialogo_abrir(opciones);
}

std::vector<std::string> OpenDialog::pide_varios(const OpcionesArchivo& opciones) {
  // The base version calls pide and wraps its single answer, or its absence, in a vector.
  if (!MultiSelect) return DialogoArchivo::pide_varios(opciones);
  OpcionesArchivo o = opciones;
  o.varios = true;
  return servicios().dialogo_abrir_varios(o);
}

std::optional<std::string> SaveDialog::pide(const OpcionesArchivo& opciones) {
  OpcionesArchivo o = opciones;
  o.pregunta_reemplazo = ofOverwritePrompt;
  return servicios().dialogo_guardar(o);
}

bool PrinterSetupDialog::Execute() { return servicios().configura_impresora(); }

}  // namespace ui
