#pragma once

// What a settings screen asks of the document that owns the shared model:
// a fresh default data set for a radio combination (the document frees the
// current image and model objects and makes them anew).
class ModelDocument {
 public:
  virtual ~ModelDocument() = default;
  virtual void CreateDefaultModel(int band, int productType, int lcdType) = 0;
};
